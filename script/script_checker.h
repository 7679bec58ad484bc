#pragma once
// What the updater will do with each line of an update script, and where a line would
// surprise its author. Used by the `vorn-script check` tool; reads nothing but the text.
//
//   "CopyFile a b # DownLoad later"  -> handler DownLoad, with the warning that the word
//                                       "DownLoad" in the comment makes it run, not CopyFile
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct LineCheck {
    int number = 0;                     // 1 for the first line
    std::string line;
    std::string action;                 // "comment", "runs DownLoad", "no command", ...
    std::vector<std::string> notes;     // the arguments and the variables they name
    std::vector<std::string> warnings;  // what would surprise the script's author
};

// One entry per line of `text`, split as the updater splits a fetched script.
std::vector<LineCheck> CheckScript(std::string_view text);

}  // namespace vorn
