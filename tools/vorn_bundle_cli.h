#pragma once
// The command line of `vorn-bundle`, the publishers' tool for bundles: pack, list, extract,
// verify. Kept apart from main() so that tests run it in-process.
#include <ostream>
#include <string>
#include <vector>

namespace vorn {

// Exit codes of the tool.
enum : int {
    kExitOk = 0,
    kExitFailed = 1,  // a bundle or file that is bad or cannot be read or written
    kExitUsage = 2,   // a command line the tool does not understand
};

// Runs the tool with `args` (without the program's name). Results go to `out`, errors to
// `err` as "vorn-bundle: <text>". Returns the exit code. Raises nothing.
int RunVornBundle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vorn
