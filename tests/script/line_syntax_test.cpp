/*
 * Tests the two splitters that take the arguments from a script line. The command word runs up to
 * the first space and is dropped. GetOneWord returns the rest, cut at the first "#" and trimmed.
 * GetTwoWords splits that rest at its first run of blanks into a first word and everything after
 * it, and fails when no second word remains. Only the first 255 characters of a line are ever
 * looked at.
 */
#include "line_syntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace vorn {
namespace {

using Split = std::optional<std::pair<std::string, std::string>>;

// One row checks both splitters on the same line, so each case shows how the two results differ.
struct LineCase {
    const char* what;
    std::string line;
    std::string oneWord;  // what GetOneWord gives
    Split twoWords;       // what GetTwoWords gives; nullopt: the split fails
};

// The outputs are seeded with marker values first. This proves that GetOneWord overwrites its
// output even when the result is empty, and that a failed GetTwoWords leaves both outputs
// untouched.
void ExpectSplits(const LineCase& c) {
    SCOPED_TRACE(c.what);
    std::string word = "unset";
    // Every row in every table expects true here, even for an empty line, so only the word it
    // gives is what varies.
    EXPECT_TRUE(GetOneWord(c.line, word));
    EXPECT_EQ(word, c.oneWord);

    std::string word1 = "keep1", word2 = "keep2";
    const bool split = GetTwoWords(c.line, word1, word2);
    EXPECT_EQ(split, c.twoWords.has_value());
    if (c.twoWords) {
        EXPECT_EQ(word1, c.twoWords->first);
        EXPECT_EQ(word2, c.twoWords->second);
    } else {  // a failed split assigns nothing
        EXPECT_EQ(word1, "keep1");
        EXPECT_EQ(word2, "keep2");
    }
}

// In "path with a space" the split happens at the space inside the path. A caller that needs the
// whole path has to use GetOneWord.
TEST(LineSyntax, WorkedExamples) {
    const LineCase cases[] = {
        {"two variables", "DownLoad %RemotePath%Data.zip %DownLoadsPath%Data.zip",
         "%RemotePath%Data.zip %DownLoadsPath%Data.zip",
         Split{{"%RemotePath%Data.zip", "%DownLoadsPath%Data.zip"}}},
        {"several spaces act as one", "DownLoad   a   b  ", "a   b", Split{{"a", "b"}}},
        {"second argument takes the rest", "CopyFile a b c", "a b c", Split{{"a", "b c"}}},
        {"comment tail dropped", "CopyFile a b # copy the readme", "a b", Split{{"a", "b"}}},
        {"# inside an argument ends the line", "CopyFile a#b c", "a", std::nullopt},
        {"one argument only", "CopyFile a", "a", std::nullopt},
        {"path with a space", "RunPrg %InstallPath%My Tools\\Setup.exe",
         "%InstallPath%My Tools\\Setup.exe", Split{{"%InstallPath%My", "Tools\\Setup.exe"}}},
        {"switch stays in the path", "RunPrg %InstallPath%Setup.exe /S",
         "%InstallPath%Setup.exe /S", Split{{"%InstallPath%Setup.exe", "/S"}}},
        {"command word alone", "RunPrg", "", std::nullopt},
    };
    for (const LineCase& c : cases) ExpectSplits(c);
}

// Only a space ends the command word, so in "RunPrg\ta b" the tab belongs to the command word and
// only "b" is left. After that, tabs and control characters count as blanks when trimming, and any
// "#" cuts the line, even inside a path.
TEST(LineSyntax, BlanksCommentsAndSeparators) {
    const LineCase cases[] = {
        {"only blanks behind the word", "RunPrg   \t ", "", std::nullopt},
        {"only a comment behind the word", "RunPrg # later", "", std::nullopt},
        {"# first: nothing to split", "#DownLoad a b", "", std::nullopt},
        {"tab is no separator", "RunPrg\ta b", "b", std::nullopt},
        {"tab inside an argument stays", "CopyFile a\tb c", "a\tb c", Split{{"a\tb", "c"}}},
        {"control characters trimmed",
         "CopyFile \x01"
         "a\tb\x1f\r",
         "a\tb", std::nullopt},
        {"blanks around the split trimmed", "CopyFile a  \t b", "a  \t b", Split{{"a", "b"}}},
        {"quotes are ordinary", "RunPrg \"C:\\My Tools\\a.exe\"", "\"C:\\My Tools\\a.exe\"",
         Split{{"\"C:\\My", "Tools\\a.exe\""}}},
        {"indented line", "   CopyFile a b", "a b", Split{{"a", "b"}}},
        {"indented with a tab", "\tCopyFile a b", "a b", Split{{"a", "b"}}},
        {"indented with a comment", "  CopyFile a b # x", "a b", Split{{"a", "b"}}},
        {"indented word alone", "  RunPrg", "", std::nullopt},
        {"# in a path", "DeleteFile C:\\Temp\\#1\\a.txt", "C:\\Temp\\", std::nullopt},
        {"empty line", "", "", std::nullopt},
    };
    for (const LineCase& c : cases) ExpectSplits(c);
}

// head is 11 characters, so 11 + 244 = 255 characters are kept and the rest is ignored. In the
// second row, "CopyFile " (9) plus 246 "a" already fill the 255, so " b" is never seen and the
// split fails. A command word that ends at character 255 or later leaves no arguments at all.
TEST(LineSyntax, OnlyThe255thCharacterIsRead) {
    const std::string head = "CopyFile a ";  // 11 characters
    const LineCase cases[] = {
        {"second argument cut at 255", head + std::string(300, 'x'), "a " + std::string(244, 'x'),
         Split{{"a", std::string(244, 'x')}}},
        {"argument behind the 255th character is missing",
         "CopyFile " + std::string(246, 'a') + " b", std::string(246, 'a'), std::nullopt},
        {"first space behind the 255th character", std::string(255, 'C') + " a b", "",
         std::nullopt},
        {"first space is the 255th character", std::string(254, 'C') + " a", "", std::nullopt},
        {"# behind the 255th character is no comment", head + std::string(250, 'b') + "#c",
         "a " + std::string(244, 'b'), Split{{"a", std::string(244, 'b')}}},
        {"line of exactly 255", head + std::string(244, 'z'), "a " + std::string(244, 'z'),
         Split{{"a", std::string(244, 'z')}}},
    };
    for (const LineCase& c : cases) ExpectSplits(c);
}

}  // namespace
}  // namespace vorn
