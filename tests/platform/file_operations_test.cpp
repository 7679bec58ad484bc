// Patterns, folder listings, local copies and deletes, spawned processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "child_process.h"
#include "file_pattern.h"
#include "file_system.h"
#include "local_file_operations.h"
#include "scripted_questions.h"
#include "spawned_process.h"
#include "test_support.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using test::ReadFile;
using test::ScriptedQuestions;
using test::TempDir;
using test::WaitFor;
using test::WriteFile;
namespace fs = std::filesystem;

// "*" matches any run of characters, including none, and "?" matches exactly one. Brackets are
// literal, and matching is case-sensitive. The last case forces many backtracking choices and must
// still end false.
TEST(FilePattern, MatchesStarAndQuestionMarkOnly) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.dll", "*.dll", true},
        {"a.dll.bak", "*.dll", false},
        {".dll", "*.dll", true},
        {"setup.1", "setup.?", true},
        {"setup.10", "setup.?", false},
        {"setup.", "setup.?", false},
        {"abc", "*", true},
        {"", "*", true},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"a[1].txt", "a[1]*", true},
        {"a1.txt", "a[1]*", false},
        {"A.DLL", "*.dll", false},
        {"ab", "a**b", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches);
    }
}

// A pattern applies only to the last name of the path, and a backslash counts as a separator. A
// folder is left out even when its name matches, a symbolic link to a file is kept, and the
// expected vectors fix the order of results.
TEST(FilePattern, MatchingFilesNamesFilesOnly) {
    TempDir dir;
    WriteFile(dir / "d/a.tmp", "");
    WriteFile(dir / "d/b.tmp", "");
    WriteFile(dir / "d/c.txt", "");
    fs::create_directories(dir / "d/e.tmp");
    fs::create_symlink(dir / "d/a.tmp", dir / "d/link.tmp");
    struct Case {
        std::string pathOrPattern;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {dir / "d/*.tmp", {dir / "d/a.tmp", dir / "d/b.tmp", dir / "d/link.tmp"}},
        {dir / "d\\?.t*", {dir / "d/a.tmp", dir / "d/b.tmp", dir / "d/c.txt"}},
        {dir / "d/c.txt", {dir / "d/c.txt"}},
        {dir / "d/e.tmp", {}},
        {dir / "d/*.none", {}},
        {dir / "*/a.tmp", {}},  // "*" in a folder's name is no pattern
        {dir / "missing/*", {}},
        {"", {}},
    };
    // AnyFileMatches must agree with whether MatchingFiles found anything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pathOrPattern);
        EXPECT_EQ(MatchingFiles(c.pathOrPattern), c.files);
        EXPECT_EQ(AnyFileMatches(c.pathOrPattern), !c.files.empty());
    }
}

// Results are bare names in sorted order, with dot-names and subfolders left out. A trailing
// backslash is accepted, while a missing path, a file or an empty string gives nullopt.
TEST(FileSystem, ListVisibleFilesLeavesOutHiddenFilesAndFolders) {
    TempDir dir;
    for (const char* name : {"b.txt", "a", ".hidden", ".x.txt", "c.d/inner.txt"}) {
        WriteFile(dir / ("f/" + std::string(name)), "");
    }
    EXPECT_EQ(ListVisibleFiles(dir / "f"), (std::vector<std::string>{"a", "b.txt"}));
    EXPECT_EQ(ListVisibleFiles(dir / "f\\"), (std::vector<std::string>{"a", "b.txt"}));
    EXPECT_EQ(ListVisibleFiles(dir / "none"), std::nullopt);
    EXPECT_EQ(ListVisibleFiles(dir / "f/b.txt"), std::nullopt);
    EXPECT_EQ(ListVisibleFiles(""), std::nullopt);
}

// A trash that records what it was given and moves it aside, or refuses when told to.
class RecordingTrash : public Trash {
  public:
    // bin_ ends in a slash, since MoveToTrash appends the file name to it directly.
    explicit RecordingTrash(std::string bin) : bin_(std::move(bin)) {}
    bool refuse = false;
    std::vector<std::string> taken;

    // A refusal returns before recording, so `taken` lists only the paths that were accepted.
    bool MoveToTrash(const std::string& path) override {
        if (refuse) return false;
        taken.push_back(path);
        std::error_code ec;
        fs::rename(path, bin_ + fs::path(path).filename().string(), ec);
        return !ec;
    }

  private:
    std::string bin_;
};

// The trash and ops are built from members declared above them, and the bin folder is made in the
// constructor body before any test moves files into it.
struct FileOpsFixture {
    TempDir dir;
    ScriptedQuestions questions;
    RecordingTrash trash{dir / "bin/"};
    LocalFileOperations ops{questions, trash};
    FileOpsFixture() { fs::create_directories(dir / "bin"); }
};

// The source uses a backslash and the destination is a folder written with a trailing backslash.
// Replacing the existing file asks exactly one question, the source's permissions replace those of
// the old file, and the destination folder holds one entry afterwards, so no temporary file stays.
TEST(LocalFileOperations, CopyKeepsPermissionsAndLeavesNoTemporaryFile) {
    FileOpsFixture f;
    WriteFile(f.dir / "src/setup.sh", "#!/bin/sh\n");
    fs::permissions(f.dir / "src/setup.sh", fs::perms::owner_all | fs::perms::group_read);
    WriteFile(f.dir / "dst/setup.sh", "old");
    fs::permissions(f.dir / "dst/setup.sh", fs::perms::owner_read | fs::perms::owner_write);
    f.questions.answers = {Answer::Yes};

    EXPECT_TRUE(f.ops.Copy(f.dir / "src\\setup.sh", f.dir / "dst\\"));
    EXPECT_EQ(f.questions.asked, std::vector<std::string>{
                                     LocalFileOperations::ReplaceQuestion(f.dir / "dst/setup.sh")});
    EXPECT_EQ(ReadFile(f.dir / "dst/setup.sh"), "#!/bin/sh\n");
    EXPECT_EQ(fs::status(f.dir / "dst/setup.sh").permissions(),
              fs::perms::owner_all | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir / "dst"), fs::directory_iterator()), 1);
}

// Cancelling the folder question fails the copy and creates not even the outer "new". Answering
// Yes then creates both levels.
TEST(LocalFileOperations, AskedBeforeCreatingTheDestinationFolder) {
    FileOpsFixture f;
    WriteFile(f.dir / "src/a.txt", "A");
    f.questions.answers = {Answer::Cancel};
    EXPECT_FALSE(f.ops.Copy(f.dir / "src/*.txt", f.dir / "new/deeper"));
    EXPECT_EQ(
        f.questions.asked,
        std::vector<std::string>{LocalFileOperations::CreateFolderQuestion(f.dir / "new/deeper")});
    EXPECT_FALSE(fs::exists(f.dir / "new"));

    f.questions.answers = {Answer::Yes};
    EXPECT_TRUE(f.ops.Copy(f.dir / "src/*.txt", f.dir / "new/deeper"));
    EXPECT_EQ(ReadFile(f.dir / "new/deeper/a.txt"), "A");
}

// Matched files go to the trash in name order. When the trash refuses, the file is deleted for
// good without asking anything.
TEST(LocalFileOperations, DeleteUsesTheTrashAndFallsBackToDeletingForGood) {
    FileOpsFixture f;
    WriteFile(f.dir / "t/a.tmp", "A");
    WriteFile(f.dir / "t/b.tmp", "B");
    WriteFile(f.dir / "t/c.txt", "C");
    EXPECT_TRUE(f.ops.Delete({f.dir / "t\\*.tmp"}));
    EXPECT_EQ(f.trash.taken, (std::vector<std::string>{f.dir / "t/a.tmp", f.dir / "t/b.tmp"}));
    EXPECT_EQ(ReadFile(f.dir / "bin/a.tmp"), "A");

    f.trash.refuse = true;  // e.g. a file on another file system than the trash
    EXPECT_TRUE(f.ops.Delete({f.dir / "t/c.txt"}));
    EXPECT_FALSE(fs::exists(f.dir / "t/c.txt"));
    EXPECT_TRUE(f.questions.asked.empty());
}

// A missing name and a folder both make the call fail, but the real file among them is still
// deleted and the folder is left alone.
TEST(LocalFileOperations, DeleteFailsWhenASourceNamesNoFileButDeletesTheRest) {
    FileOpsFixture f;
    WriteFile(f.dir / "t/a.txt", "A");
    fs::create_directories(f.dir / "t/folder.txt");
    EXPECT_FALSE(
        f.ops.Delete({f.dir / "t/missing.txt", f.dir / "t/folder.txt", f.dir / "t/a.txt"}));
    EXPECT_FALSE(fs::exists(f.dir / "t/a.txt"));
    EXPECT_TRUE(fs::is_directory(f.dir / "t/folder.txt"));
}

// The relative name "made-here" lands in the given working folder. Once the program ends, its
// /proc entry is gone, so it was reaped. Start returns null for a missing program, for an unknown
// bare name and for a missing working folder.
TEST(SpawnedProcess, StartsInTheFolderAndIsReapedOnceEnded) {
    TempDir dir;
    fs::create_directories(dir / "work");
    auto process = SpawnedProcess::Start({"/bin/touch", "made-here"}, dir / "work", false);
    ASSERT_NE(process, nullptr);
    EXPECT_GE(process->EndDescriptor(), 0);
    ASSERT_TRUE(WaitFor([&] { return !process->Running(); }, 10s));
    EXPECT_TRUE(fs::exists(dir / "work/made-here"));
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(process->Pid())));  // no zombie

    EXPECT_EQ(SpawnedProcess::Start({dir / "missing"}, "", false), nullptr);
    EXPECT_EQ(SpawnedProcess::Start({"no-such-program-vorn"}, "", true), nullptr);
    EXPECT_EQ(SpawnedProcess::Start({"/bin/true"}, dir / "no-such-folder", false), nullptr);
}

// The handle dies at the end of the inner scope; kill with signal 0 then shows the program still
// exists, and it is killed so the test leaves nothing running.
TEST(SpawnedProcess, DestroyingTheHandleLeavesTheProgramRunning) {
    int pid = 0;
    {
        auto process = SpawnedProcess::Start({"/bin/sleep", "30"}, "", false);
        ASSERT_NE(process, nullptr);
        pid = process->Pid();
        EXPECT_TRUE(process->Running());
    }
    EXPECT_EQ(::kill(pid, 0), 0);
    ::kill(pid, SIGKILL);
}

}  // namespace
}  // namespace vorn
