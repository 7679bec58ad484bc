// vorn-script: checks update scripts for the people who write them.
//
//   vorn-script check FILE...
//
// Prints, for each line, what the updater will do with it, and a warning wherever the line
// would surprise its author. Exit status: 0 when nothing was warned, 1 when something was,
// 2 for bad usage or a file that cannot be read.
#include <cstdio>
#include <cstring>
#include <string>

#include "file_system.h"
#include "script_checker.h"

namespace {

constexpr const char* kUsage =
    "usage: vorn-script check FILE...\n"
    "\n"
    "For each line of each update script: what the updater will do (comment, which command\n"
    "runs, its arguments and the path variables they name), and a warning where the line\n"
    "would surprise its author. Exit status 1 when anything was warned, 2 on bad usage.\n";

// Prints the report of one script; true when it holds a warning.
bool Report(const std::string& file, const std::string& text) {
    bool warned = false;
    for (const vorn::LineCheck& check : vorn::CheckScript(text)) {
        std::printf("%s:%d: %s\n", file.c_str(), check.number, check.action.c_str());
        for (const std::string& note : check.notes) std::printf("    %s\n", note.c_str());
        for (const std::string& warning : check.warnings) {
            std::printf("    warning: %s\n", warning.c_str());
            warned = true;
        }
    }
    return warned;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "check") != 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool warned = false;
    for (int i = 2; i < argc; ++i) {
        const auto text = vorn::ReadWholeFile(argv[i]);
        if (!text) {
            std::fprintf(stderr, "vorn-script: cannot read %s: %s\n", argv[i], std::strerror(errno));
            return 2;
        }
        warned = Report(argv[i], *text) || warned;
    }
    return warned ? 1 : 0;
}
