// "CopyFile" and "DeleteFile" on a temporary folder.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "script_fixture.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::WriteFile;

// Files under the temporary folder: relative path -> content; nullopt: must not exist.
using Files = std::map<std::string, std::optional<std::string>>;

// Adds helpers that build and check a tree of files under the fixture's temporary folder.
class FileCommands : public test::ScriptFixture {
  protected:
    void Put(const Files& files) {
        for (const auto& [path, content] : files) {
            if (content) {
                WriteFile(dir / path, *content);
            } else {
                // In a "before" map a missing content makes a folder. In ExpectFiles the same
                // nullopt means that no file can be read at that path.
                std::filesystem::create_directories(dir / path);
            }
        }
    }
    void ExpectFiles(const Files& files) {
        for (const auto& [path, content] : files) {
            SCOPED_TRACE(path);
            // Comparing the optionals directly makes a nullopt expectation pass only when ReadFile
            // finds nothing to read.
            EXPECT_EQ(ReadFile(dir / path), content);
        }
    }
};

// One CopyFile row: the files it starts from, the script line, the queued answers, and the
// expected status lines, result and files.
struct CopyCase {
    const char* what;
    Files before;  // nullopt content: a folder
    std::string line;
    std::vector<Answer> answers;  // each must be asked for, in order
    // The exact status lines the command adds. The source shows only as its last name or its
    // pattern, never as the full path.
    std::vector<std::string> status;
    bool result;
    // Only the listed paths are checked; other files may exist.
    Files after;
};

TEST_F(FileCommands, CopyFile) {
    // The questions come in two kinds: replacing an existing file, and creating a missing
    // destination folder. Any answer other than Yes gives "Error Copying file: <name>" and false.
    // With a pattern, one refusal only skips that file: in "pattern: No skips one file" a.dll
    // keeps "old" and b.dll is still copied, yet the command reports the error and returns false.
    // A destination ending in a separator or naming an existing folder takes the source name. A
    // line with one argument fails silently.
    const CopyCase cases[] = {
        {"to a file",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%b.txt",
         {},
         {"Copy File: a.txt"},
         true,
         {{"install/b.txt", "new"}, {"DownLoads/a.txt", "new"}}},
        {"into an existing folder",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%",
         {},
         {"Copy File: a.txt"},
         true,
         {{"install/a.txt", "new"}}},
        {"Windows separators",
         {{"DownLoads/sub/a.txt", "new"}, {"install/docs", std::nullopt}},
         "CopyFile %DownLoadsPath%sub\\a.txt %InstallPath%docs\\",
         {},
         {"Copy File: a.txt"},
         true,
         {{"install/docs/a.txt", "new"}}},
        {"replace: Yes",
         {{"DownLoads/a.txt", "new"}, {"install/a.txt", "old"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%",
         {Answer::Yes},
         {"Copy File: a.txt"},
         true,
         {{"install/a.txt", "new"}}},
        {"replace: No",
         {{"DownLoads/a.txt", "new"}, {"install/a.txt", "old"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%a.txt",
         {Answer::No},
         {"Error Copying file: a.txt"},
         false,
         {{"install/a.txt", "old"}}},
        {"replace: Cancel",
         {{"DownLoads/a.txt", "new"}, {"install/a.txt", "old"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%",
         {Answer::Cancel},
         {"Error Copying file: a.txt"},
         false,
         {{"install/a.txt", "old"}}},
        {"missing folder: Yes",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%new\\deep\\",
         {Answer::Yes},
         {"Copy File: a.txt"},
         true,
         {{"install/new/deep/a.txt", "new"}}},
        {"missing folder of a file: Yes",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%new\\b.txt",
         {Answer::Yes},
         {"Copy File: a.txt"},
         true,
         {{"install/new/b.txt", "new"}}},
        {"missing folder: No",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%new\\",
         {Answer::No},
         {"Error Copying file: a.txt"},
         false,
         {{"install/new/a.txt", std::nullopt}}},
        {"missing source",
         {},
         "CopyFile %DownLoadsPath%missing.txt %InstallPath%",
         {},
         {"Error Copying file: missing.txt"},
         false,
         {}},
        {"a folder is no file",
         {{"DownLoads/dir.txt", std::nullopt}},
         "CopyFile %DownLoadsPath%dir.txt %InstallPath%",
         {},
         {"Error Copying file: dir.txt"},
         false,
         {}},
        {"pattern copies files only",
         {{"DownLoads/a.dll", "A"},
          {"DownLoads/b.dll", "B"},
          {"DownLoads/c.txt", "C"},
          {"DownLoads/sub.dll", std::nullopt}},
         "CopyFile %DownLoadsPath%*.dll %InstallPath%",
         {},
         {"Copy File: *.dll"},
         true,
         {{"install/a.dll", "A"}, {"install/b.dll", "B"}, {"install/c.txt", std::nullopt}}},
        {"pattern: No skips one file",
         {{"DownLoads/a.dll", "A"}, {"DownLoads/b.dll", "B"}, {"install/a.dll", "old"}},
         "CopyFile %DownLoadsPath%?.dll %InstallPath%",
         {Answer::No},
         {"Error Copying file: ?.dll"},
         false,
         {{"install/a.dll", "old"}, {"install/b.dll", "B"}}},
        {"pattern onto a file",
         {{"DownLoads/a.dll", "A"}, {"install/x.dll", "X"}},
         "CopyFile %DownLoadsPath%*.dll %InstallPath%x.dll",
         {},
         {"Error Copying file: *.dll"},
         false,
         {{"install/x.dll", "X"}}},
        {"pattern matching nothing",
         {},
         "CopyFile %DownLoadsPath%*.dll %InstallPath%",
         {},
         {"Error Copying file: *.dll"},
         false,
         {}},
        {"split fails: nothing reported",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt",
         {},
         {},
         false,
         {}},
        {"unknown variable in the destination",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %Nowhere%a.txt",
         {},
         {"Error Copying file: a.txt"},
         false,
         {}},
        {"onto itself keeps the file",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %DownLoadsPath%",
         {},
         {"Error Copying file: a.txt"},
         false,
         {{"DownLoads/a.txt", "new"}}},
        {"a folder where the file should go",
         {{"DownLoads/a.txt", "new"}, {"install/a.txt", std::nullopt}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%",
         {},
         {"Error Copying file: a.txt"},
         false,
         {}},
        {"comment tail ignored",
         {{"DownLoads/a.txt", "new"}},
         "CopyFile %DownLoadsPath%a.txt %InstallPath%b.txt # the readme",
         {},
         {"Copy File: a.txt"},
         true,
         {{"install/b.txt", "new"}}},
    };
    // Each case rebuilds DownLoads and install from nothing, so no file or folder carries over
    // into the next case's checks.
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "DownLoads");
        std::filesystem::remove_all(dir / "install");
        std::filesystem::create_directories(dir / "DownLoads");
        // install must exist before the copy, because "into an existing folder" expects no
        // question about a missing folder.
        std::filesystem::create_directories(dir / "install");
        Put(c.before);
        status.ClearStatusList();
        // The question stub is reset, and this case's answers are queued in the order they will be
        // asked.
        questions.asked.clear();
        questions.answers.assign(c.answers.begin(), c.answers.end());

        EXPECT_EQ(commands.CopyFile(c.line), c.result);
        EXPECT_EQ(Lines(), c.status);
        // Together with the exact order, this proves every queued answer was used and no extra
        // question was asked. A case with no answers must ask nothing.
        EXPECT_EQ(questions.asked.size(), c.answers.size());
        ExpectFiles(c.after);
    }
}

// Both calls run in one fixture without clearing the status, so Lines() holds both reports in
// order. Each folder must hold only the file that its own call named.
TEST_F(FileCommands, TwoCopiesInOneRunCopyOnlyTheirOwnFiles) {
    WriteFile(dir / "DownLoads/a.txt", "A");
    WriteFile(dir / "DownLoads/b.txt", "B");
    std::filesystem::create_directories(dir / "install/one");
    std::filesystem::create_directories(dir / "install/two");
    // With no closing separator, "%InstallPath%one" still names the existing folder, so a.txt
    // lands inside it.
    EXPECT_TRUE(commands.CopyFile("CopyFile %DownLoadsPath%a.txt %InstallPath%one"));
    EXPECT_TRUE(commands.CopyFile("CopyFile %DownLoadsPath%b.txt %InstallPath%two"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Copy File: a.txt", "Copy File: b.txt"}));
    EXPECT_EQ(ReadFile(dir / "install/one/a.txt"), "A");
    EXPECT_FALSE(Exists(dir / "install/one/b.txt"));
    EXPECT_EQ(ReadFile(dir / "install/two/b.txt"), "B");
    EXPECT_FALSE(Exists(dir / "install/two/a.txt"));
}

// When the file operations report a failed copy, the result is the same error line and false as a
// refused copy.
TEST_F(FileCommands, CopyFailureReportedByTheFileOperations) {
    WriteFile(dir / "DownLoads/a.txt", "new");
    files.failCopy = true;
    EXPECT_FALSE(commands.CopyFile("CopyFile %DownLoadsPath%a.txt %InstallPath%"));
    EXPECT_EQ(Lines(), std::vector<std::string>{"Error Copying file: a.txt"});
}

// One DeleteFile row. The status lines hold the expanded path exactly as written, unlike
// CopyFile's bare names.
struct DeleteCase {
    const char* what;
    Files before;
    std::string line;
    // Set on the file operations before the call, so they report a failed delete.
    bool failDelete;
    std::vector<std::string> status;
    bool result;
    Files after;                       // under the temporary folder
    std::vector<std::string> trashed;  // names the trash must hold
};

// T is what %TempPath% expands to, and it ends each expected path as written.
TEST_F(FileCommands, DeleteFile) {
    const std::string T = paths.TempPath;
    // A missing file, an empty argument, an unknown variable, a folder, and a pattern that matches
    // only a folder all report "File does not exist:" and still return true. Only a failed delete
    // returns false, and then the file stays. Deleted files are moved to the trash, so each name
    // must turn up there.
    const DeleteCase cases[] = {
        {"a file",
         {{"Temp/a.txt", "A"}},
         "DeleteFile %TempPath%a.txt",
         false,
         {"Deleted File: " + T + "a.txt"},
         true,
         {{"Temp/a.txt", std::nullopt}},
         {"a.txt"}},
        {"Windows separators shown as written",
         {{"Temp/sub/a.txt", "A"}},
         "DeleteFile %TempPath%sub\\a.txt",
         false,
         {"Deleted File: " + T + "sub\\a.txt"},
         true,
         {{"Temp/sub/a.txt", std::nullopt}},
         {"a.txt"}},
        {"missing file is no failure",
         {},
         "DeleteFile %TempPath%gone.txt",
         false,
         {"File does not exist: " + T + "gone.txt"},
         true,
         {},
         {}},
        {"empty argument", {}, "DeleteFile", false, {"File does not exist: "}, true, {}, {}},
        {"unknown variable",
         {{"Temp/a.txt", "A"}},
         "DeleteFile %Temp%a.txt",
         false,
         {"File does not exist: "},
         true,
         {{"Temp/a.txt", "A"}},
         {}},
        {"a folder is no file",
         {{"Temp/dir.txt", std::nullopt}},
         "DeleteFile %TempPath%dir.txt",
         false,
         {"File does not exist: " + T + "dir.txt"},
         true,
         {},
         {}},
        {"pattern",
         {{"Temp/a.tmp", "A"}, {"Temp/b.tmp", "B"}, {"Temp/keep.txt", "K"}},
         "DeleteFile %TempPath%*.tmp",
         false,
         {"Deleted File: " + T + "*.tmp"},
         true,
         {{"Temp/a.tmp", std::nullopt}, {"Temp/b.tmp", std::nullopt}, {"Temp/keep.txt", "K"}},
         {"a.tmp", "b.tmp"}},
        {"pattern matching only a folder",
         {{"Temp/x.tmp", std::nullopt}},
         "DeleteFile %TempPath%*.tmp",
         false,
         {"File does not exist: " + T + "*.tmp"},
         true,
         {},
         {}},
        {"deleting failed",
         {{"Temp/a.txt", "A"}},
         "DeleteFile %TempPath%a.txt",
         true,
         {"Could not Delete File: " + T + "a.txt"},
         false,
         {{"Temp/a.txt", "A"}},
         {}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "Temp");
        // The trash is emptied for each case, so a name found there was put there by this case.
        std::filesystem::remove_all(dir / "home/.local/share/Trash");
        std::filesystem::create_directories(dir / "Temp");
        Put(c.before);
        status.ClearStatusList();
        // Set on every pass, so a failing case cannot leave later cases failing too.
        files.failDelete = c.failDelete;

        EXPECT_EQ(commands.DeleteFile(c.line), c.result);
        EXPECT_EQ(Lines(), c.status);
        ExpectFiles(c.after);
        for (const std::string& name : c.trashed) EXPECT_TRUE(Exists(Trashed(name))) << name;
        // DeleteFile never asks a question in any of these cases.
        EXPECT_TRUE(questions.asked.empty());
    }
}

}  // namespace
}  // namespace vorn
