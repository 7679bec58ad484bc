#include "line_syntax.h"

#include <string_view>

#include "blank_text.h"

namespace vorn {

namespace {

// The argument text: behind the first space of the cut line, comment tail dropped, trimmed.
// Leading blanks are dropped before the split, so an indented line splits at the space
// behind its command word, with or without a comment tail.
std::string_view ArgumentText(const std::string& CmdString) {
    std::string_view line(CmdString);
    line = line.substr(0, kScriptLineLength);
    line = line.substr(0, line.find('#'));
    line = TrimLeftBlanks(line);
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return {};
    return TrimBlanks(line.substr(space));
}

}  // namespace

bool GetOneWord(const std::string& CmdString, std::string& Word1) {
    Word1 = std::string(ArgumentText(CmdString));
    return true;
}

bool GetTwoWords(const std::string& CmdString, std::string& Word1, std::string& Word2) {
    const std::string_view S = ArgumentText(CmdString);
    const size_t MidPos = S.find(' ');
    if (MidPos == std::string_view::npos) return false;
    Word1 = std::string(TrimBlanks(S.substr(0, MidPos)));
    Word2 = std::string(TrimBlanks(S.substr(MidPos)));
    return true;
}

}  // namespace vorn
