// The interpreter's word search on any line, with handlers replaced by recorders: at most one
// handler runs, it is the first table entry whose word stands whole in the line, and a line
// that names none is reported.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "command_interpreter.h"

namespace {

struct Recorder : vorn::CommandHandlers {
    int calls = 0;
    vorn::TCommands ran = vorn::tNone;
    bool Record(vorn::TCommands c) {
        ++calls;
        ran = c;
        return calls % 2 == 0;
    }
    bool DownLoad(const std::string&) override { return Record(vorn::tDownLoad); }
    bool UnZip(const std::string&) override { return Record(vorn::tUnZip); }
    bool CopyFile(const std::string&) override { return Record(vorn::tCopy); }
    bool CreateFolder(const std::string&) override { return Record(vorn::tCreateFolder); }
    bool DeleteFile(const std::string&) override { return Record(vorn::tDeleteFile); }
    bool RunProgram(const std::string&) override { return Record(vorn::tRunPrg); }
    bool DeleteFolder(const std::string&) override { return Record(vorn::tDeleteFolder); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    vorn::StatusDisplay status;
    Recorder handlers;
    bool flag = true;
    vorn::CommandInterpreter(line, handlers, status, flag);
    if (handlers.calls > 1) std::abort();
    const bool comment = !line.empty() && line[0] == '#';
    if (handlers.calls == 1) {
        if (comment || !vorn::IsWholeWord(line, vorn::CommandsArray[handlers.ran - 1].word)) std::abort();
        for (int i = 0; i < handlers.ran - 1; ++i) {
            if (vorn::IsWholeWord(line, vorn::CommandsArray[i].word)) std::abort();
        }
        if (flag) std::abort();  // the recorder's first answer is a failure
    } else if (!comment && status.StatusLB().lines.size() != 2) {
        std::abort();
    }
    return 0;
}
