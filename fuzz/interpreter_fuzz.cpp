// The interpreter's word search on any line, with handlers replaced by recorders: at most one
// handler runs, with the whole line, it is the first table entry whose word stands whole in the
// line (the one FindCommand names), and a line that names none is reported with the line.
// IsWholeWord agrees with the line cut at its spaces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "command_interpreter.h"
#include "fuzz_support.h"

namespace {

using vorn::fuzz::Require;

// True when `word` is one of the space-separated parts of the line's first 255 characters.
bool HasToken(std::string_view line, std::string_view word) {
    line = line.substr(0, vorn::kScriptLineLength);
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find(' ', start), line.size());
        if (line.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

struct Recorder : vorn::CommandHandlers {
    int calls = 0;
    vorn::TCommands ran = vorn::tNone;
    std::string argument;
    bool Record(vorn::TCommands c, const std::string& line) {
        ++calls;
        ran = c;
        argument = line;
        return calls % 2 == 0;
    }
    bool DownLoad(const std::string& s) override { return Record(vorn::tDownLoad, s); }
    bool UnZip(const std::string& s) override { return Record(vorn::tUnZip, s); }
    bool CopyFile(const std::string& s) override { return Record(vorn::tCopy, s); }
    bool CreateFolder(const std::string& s) override { return Record(vorn::tCreateFolder, s); }
    bool DeleteFile(const std::string& s) override { return Record(vorn::tDeleteFile, s); }
    bool RunProgram(const std::string& s) override { return Record(vorn::tRunPrg, s); }
    bool DeleteFolder(const std::string& s) override { return Record(vorn::tDeleteFolder, s); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    for (const vorn::CommandEntry& entry : vorn::CommandsArray) {
        Require(vorn::IsWholeWord(line, entry.word) == HasToken(line, entry.word),
                "IsWholeWord disagrees with the line's space-separated words");
    }
    vorn::StatusDisplay status;
    Recorder handlers;
    bool flag = true;
    vorn::CommandInterpreter(line, handlers, status, flag);
    Require(handlers.calls <= 1, "more than one handler ran");
    Require(handlers.ran == vorn::FindCommand(line), "the handler run is not the one found");
    const bool comment = !line.empty() && line[0] == '#';
    if (handlers.calls == 1) {
        Require(!comment, "a comment line ran a handler");
        Require(vorn::IsWholeWord(line, vorn::CommandsArray[handlers.ran - 1].word),
                "a handler ran whose word is not in the line");
        for (int i = 0; i < handlers.ran - 1; ++i) {
            Require(!vorn::IsWholeWord(line, vorn::CommandsArray[i].word),
                    "a later command won over an earlier one");
        }
        Require(!flag, "a failed handler left the run flag set");  // the first answer fails
        Require(handlers.argument == line, "the handler did not get the whole line");
        Require(status.StatusLB().lines.empty(), "a recognised line was reported");
    } else if (!comment) {
        const auto& lines = status.StatusLB().lines;
        Require(lines.size() == 2 && lines[0] == vorn::kUnrecognisedCommand && lines[1] == line,
                "an unrecognised line was not reported with the line");
    } else {
        Require(status.StatusLB().lines.empty() && flag, "a comment line did something");
    }
    return 0;
}
