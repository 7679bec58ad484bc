/*
 * Tests CheckScript, which takes a script's text and gives one result per line: what the line
 * does, its warnings, notes on its arguments and its 1-based number. A table of single lines pins
 * each line's action prefix and either one expected warning or none. A two-line script pins the
 * numbering and the argument notes.
 */
#include "script_checker.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// Matches by substring, so a case needs only a telling part of the warning.
bool HasWarning(const LineCheck& check, const std::string& part) {
    for (const auto& w : check.warnings) {
        if (w.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(CheckScript, FlagsTheLinesThatWouldSurpriseTheirAuthor) {
    struct Case {
        std::string line;
        std::string action;
        const char* warning;  // a part of the expected warning; nullptr: no warning at all
    };
    // In "CopyFile a#b c" the "#" is the 11th character, counting from 1. "DeleteFile " is 11
    // characters, so 250 more make 261, past the 255 that are read.
    const Case cases[] = {
        {"# a comment with DownLoad in it", "comment", nullptr},
        {"DownLoad %RemotePath%a.bin %DownLoadsPath%a.bin", "runs DownLoad", nullptr},
        {"UnZip %DownLoadsPath%Data.zip %InstallPath%", "runs UnZip", nullptr},
        {"RunPrg %InstallPath%My Tools/setup", "runs RunPrg", nullptr},
        {"CopyFile a b # DownLoad later", "runs DownLoad", "stands in the arguments or the comment"},
        {"RunPrg %InstallPath%My DownLoad Tool.exe", "runs DownLoad", ", not \"RunPrg\""},
        {" # DownLoad new data", "runs DownLoad", "stands in the arguments or the comment"},
        {"download a b", "no command", "letter case matters"},
        {"DownLoad\ta b", "no command", "a tab follows the command word"},
        {"", "no command", "names no command"},
        {"CopyFile a", "runs CopyFile", "needs two arguments"},
        {"CopyFile a#b c", "runs CopyFile", "\"#\" at column 11"},
        {"DeleteFile %Temppath%a.txt", "runs DeleteFile", "no path variable"},
        {"DeleteFile %TempPath", "runs DeleteFile", "no path variable"},
        {"DeleteFile %TempPath%%InstallPath%", "runs DeleteFile", "\"%InstallPath%\" stays as text"},
        {"DeleteFile C:\\%TempPath%a", "runs DeleteFile", "stays as text"},
        {"RunPrg %InstallPath%Setup.exe /S", "runs RunPrg", "passes no parameters"},
        {"DeleteFile " + std::string(250, 'x'), "runs DeleteFile", "only the first 255 are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line: [" + c.line + "]");
        // The trailing newline must not add a second, empty line: one text line gives one result,
        // even for the empty line.
        const auto checks = CheckScript(c.line + "\n");
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].action.substr(0, c.action.size()), c.action);
        if (c.warning) {
            EXPECT_TRUE(HasWarning(checks[0], c.warning)) << ::testing::PrintToString(checks[0].warnings);
        } else {
            EXPECT_TRUE(checks[0].warnings.empty()) << ::testing::PrintToString(checks[0].warnings);
        }
    }
}

TEST(CheckScript, NamesTheArgumentsAndTheirVariables) {
    const auto checks = CheckScript("# Help\r\nCopyFile %InstallPath%a.txt %PersonalPath%b c.txt\r\n");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].number, 2);
    EXPECT_EQ(checks[1].notes,
              (std::vector<std::string>{"argument 1: \"%InstallPath%a.txt\"",
                                        "  %InstallPath% is the folder of the item's installed location",
                                        "argument 2: \"%PersonalPath%b c.txt\"",
                                        "  %PersonalPath% is the user's documents folder"}));
}

}  // namespace
}  // namespace vorn
