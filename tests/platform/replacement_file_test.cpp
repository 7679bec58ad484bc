/*
 * Tests ReplacementFile, which collects the new content apart from the target and puts it in the
 * target's place only on Commit. Until Commit the target keeps its old bytes, and an object
 * destroyed without Commit leaves neither a changed target nor a temporary file. A replaced file
 * keeps its mode, a new one gets the umask mode, and a symbolic link is followed to its
 * destination, even on another file system. The parameterised fixture switches the static way of
 * making new files with UseWay before each test and resets it to kBest afterwards. Entries counts
 * folder entries so that leftover temporary files show up.
 */
#include "replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_errors.h"
#include "path_text.h"
#include "test_support.h"
#include "vorn_error.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

size_t Entries(const TempDir& dir) {
    // The braces make a default-constructed directory_iterator, which is the end iterator.
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir.Path()), {}));
}

TEST(ReplacementFile, TargetChangesOnlyAtCommit) {
    TempDir dir;
    WriteFile(dir / "t.bin", "old");
    ::chmod((dir / "t.bin").c_str(), 0640);
    const std::string big(1'000'000, 'b');  // more than the write buffer holds
    ReplacementFile file(dir.Path() + "t.bin", ReplacementFile::Sync::No);
    file.Write("a");
    file.Write(big);
    // Even after a write larger than the buffer, the target still holds its old bytes.
    EXPECT_EQ(ReadFile(dir / "t.bin"), "old");
    file.Commit();
    // The committed content is "a" followed by the million b's, the 0640 mode is kept, and only
    // the target remains in the folder.
    EXPECT_EQ(ReadFile(dir / "t.bin"), "a" + big);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "t.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(ReplacementFile, AbandonedFileLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    WriteFile(dir / "t.bin", "old");
    {
        ReplacementFile file(dir / "t.bin");
        file.Write("new");
    }
    // Leaving the scope without Commit discards the new content.
    EXPECT_EQ(ReadFile(dir / "t.bin"), "old");
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(ReplacementFile, FileErrorsNameThePathAsWritten) {
    TempDir dir;
    const std::string missing = dir.Path() + "missing\\t.bin";
    try {
        ReplacementFile file(missing);
        ADD_FAILURE() << "no error raised";
    } catch (const VornError& e) {
        // The message quotes the path with its backslash, exactly as written, and appends the
        // system's error text.
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + missing + "\". No such file or directory");
    }
    fs::create_directory(dir / "folder.bin");
    ReplacementFile file(dir / "folder.bin");  // a folder in the target's place
    // Construction succeeds even with a folder in the target's place; the failure only appears at
    // Commit, and the folder stays as it was.
    EXPECT_THROW(file.Commit(), VornError);
    EXPECT_TRUE(fs::is_directory(dir / "folder.bin"));
}

// The cases below run with each way of making new files that this machine has.
class ReplacementFileWays : public ::testing::TestWithParam<ReplacementFile::Way> {
protected:
    void SetUp() override { ReplacementFile::UseWay(GetParam()); }
    // UseWay sets a static choice, so resetting it here keeps later tests from inheriting this
    // run's way.
    void TearDown() override { ReplacementFile::UseWay(ReplacementFile::Way::kBest); }
};

INSTANTIATE_TEST_SUITE_P(Each, ReplacementFileWays,
                         ::testing::Values(ReplacementFile::Way::kBest,
                                           ReplacementFile::Way::kUnnamedThroughProc,
                                           ReplacementFile::Way::kNamed),
                         [](const auto& info) {
                             switch (info.param) {
                                 case ReplacementFile::Way::kBest:
                                     return "Best";
                                 case ReplacementFile::Way::kUnnamedThroughProc:
                                     return "UnnamedThroughProc";
                                 case ReplacementFile::Way::kNamed:
                                     return "Named";
                             }
                             // This is only reached for a value outside the three listed ways.
                             return "?";
                         });

TEST_P(ReplacementFileWays, NewAndReplacedFilesAppearOnlyWhole) {
    TempDir dir;
    // With umask 022, a new file gets 0666 & ~022 = 0644, which is checked below. The old mask is
    // restored at the end of the test.
    const mode_t mask = ::umask(022);
    for (const bool existed : {false, true}) {
        for (const bool commit : {false, true}) {
            SCOPED_TRACE(std::string(existed ? "replacing" : "new") + (commit ? ", committed" : ", dropped"));
            ::unlink((dir / "t.bin").c_str());
            if (existed) {
                WriteFile(dir / "t.bin", "old");
                ::chmod((dir / "t.bin").c_str(), 0640);
            }
            {
                ReplacementFile file(dir / "t.bin", ReplacementFile::Sync::No);
                file.Write("new?");
                file.WriteAt(3, "!");
                // Write "new?", then overwrite offset 3 with "!" to get "new!", then append "+" to
                // get "new!+", which is the committed content expected below.
                file.Write("+");
                EXPECT_EQ(ReadFile(dir / "t.bin"), existed ? std::optional<std::string>("old") : std::nullopt);
                if (commit) file.Commit();
            }
            const auto expected = commit ? std::optional<std::string>("new!+")
                                         : existed ? std::optional<std::string>("old") : std::nullopt;
            EXPECT_EQ(ReadFile(dir / "t.bin"), expected);
            EXPECT_EQ(Entries(dir), expected ? 1u : 0u);  // no temporary file left
            struct stat st {};
            if (expected) {
                ASSERT_EQ(::stat((dir / "t.bin").c_str(), &st), 0);
                // A replaced file keeps its 0640 mode, and a new file gets 0644 from the umask.
                EXPECT_EQ(st.st_mode & 0777, existed ? 0640u : 0644u);
            }
        }
    }
    ::umask(mask);
}

// Replaces `link`'s destination `real` through the link and checks the result.
void ReplaceThroughLink(const std::string& real, const std::string& link) {
    WriteFile(real, "old");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    ReplacementFile file(link, ReplacementFile::Sync::No);
    file.Write("new");
    file.Commit();
    // The link is still a link after Commit, and its destination holds the new bytes with the old
    // mode.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Both the destination's folder and the link's folder are checked for names beginning with a
    // dot.
    for (const std::string& folder : {ExtractFilePath(real), ExtractFilePath(link)}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
        }
    }
}

TEST_P(ReplacementFileWays, LinkedTargetIsReplacedAtTheLinksDestination) {
    // An empty folder puts the destination next to the link, and "elsewhere/" puts it in a sibling
    // folder.
    for (const std::string folder : {"", "elsewhere/"}) {
        SCOPED_TRACE("destination in \"" + folder + "\"");
        TempDir dir;
        fs::create_directories(dir / "elsewhere");
        ReplaceThroughLink(dir / (folder + "real.bin"), dir / "link.bin");
    }
}

TEST_P(ReplacementFileWays, LinkToAnotherFileSystemIsReplacedThere) {
    TempDir dir;
    std::string other = "/dev/shm/vorn-test-XXXXXX";
    struct stat here {}, there {};
    // mkdtemp fills in the XXXXXX of other in place. The test is skipped when /dev/shm cannot be
    // made or has the same st_dev as the temporary folder, that is, when it is the same file
    // system.
    if (::stat(dir.Path().c_str(), &here) != 0 || ::mkdtemp(other.data()) == nullptr ||
        ::stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    ReplaceThroughLink(other + "/real.bin", dir / "link.bin");
    // This folder lies outside TempDir, so it has to be removed by hand.
    fs::remove_all(other);
}

TEST_P(ReplacementFileWays, NamesOfTheLongestLengthFit) {
    TempDir dir;
    // 255 is the longest single name common Linux file systems allow. It is used first for a new
    // file and then for a replacement, and one entry must remain.
    const std::string name(255, 'n');
    for (const char* content : {"first", "second"}) {  // a new file, then a replaced one
        ReplacementFile file(dir / name);
        file.Write(content);
        file.Commit();
        EXPECT_EQ(ReadFile(dir / name), content);
    }
    EXPECT_EQ(Entries(dir), 1u);
}

TEST_P(ReplacementFileWays, FailuresSayWhetherCreatingOrWriting) {
    TempDir dir;
    try {
        ReplacementFile file(dir / "missing/t.bin");
        ADD_FAILURE() << "no error raised";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + dir / "missing/t.bin\". No such file or directory");
    }
    fs::create_directory(dir / "folder.bin");
    try {
        ReplacementFile file(dir / "folder.bin");
        file.Write("x");
        file.Commit();
        ADD_FAILURE() << "no error raised";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + dir / "folder.bin\". Is a directory");
    }
    EXPECT_EQ(Entries(dir), 1u);
    // The folder is left empty, so nothing was written into it.
    EXPECT_TRUE(fs::is_empty(dir / "folder.bin"));
}

}  // namespace
}  // namespace vorn
