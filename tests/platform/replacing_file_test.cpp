/*
 * Tests ReplacingFile, which reports failure through bool results, ErrorText and PlaceFailed
 * instead of exceptions. Create opens the new file, Write and WriteAt fill it, and Commit puts it
 * in the target's place. The parameterised fixture runs every test with unnamed and with named new
 * files through the static UseNamedFilesOnly, and clears that choice afterwards. InputFile is
 * checked alongside ReplacingFile so that both report the same system text for the same bad path.
 */
#include "replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "input_file.h"
#include "test_support.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

size_t EntriesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

// Each test runs with unnamed new files (where the file system has them) and with named
// ones.
class ReplacingFileTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { ReplacingFile::UseNamedFilesOnly(GetParam()); }
    void TearDown() override { ReplacingFile::UseNamedFilesOnly(false); }
};

INSTANTIATE_TEST_SUITE_P(Ways, ReplacingFileTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

TEST_P(ReplacingFileTest, TheTargetChangesOnlyAtCommit) {
    TempDir dir;
    const std::string target = dir / "t.txt";
    WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        {
            ReplacingFile file;
            ASSERT_TRUE(file.Create(dir.Path() + "t.txt"));
            ASSERT_TRUE(file.Write("new?", 4));
            // "new?" with offset 3 overwritten by "!" gives "new!".
            ASSERT_TRUE(file.WriteAt(3, "!", 1));
            EXPECT_EQ(ReadFile(target), "old");
            if (commit) {
                ASSERT_TRUE(file.Commit(false));
            }
        }
        // The dropped pass leaves "old", and the committed pass gives "new!". Across both passes
        // the 0640 mode survives, as checked after the loop.
        EXPECT_EQ(ReadFile(target), commit ? "new!" : "old");
        EXPECT_EQ(EntriesIn(dir.Path()), 1u);  // no temporary file left
    }
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_P(ReplacingFileTest, ALinkInTheTargetsPlaceIsReplacedNotFollowed) {
    TempDir dir;
    WriteFile(dir / "elsewhere.txt", "keep");
    std::filesystem::create_symlink(dir / "elsewhere.txt", dir / "link.txt");
    ReplacingFile file;
    ASSERT_TRUE(file.Create(dir / "link.txt"));
    ASSERT_TRUE(file.Write("new", 3));
    ASSERT_TRUE(file.Commit(true));
    // The link's destination keeps "keep", and link.txt becomes a regular file holding the new
    // bytes.
    EXPECT_EQ(ReadFile(dir / "elsewhere.txt"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadFile(dir / "link.txt"), "new");
}

TEST_P(ReplacingFileTest, NamesOfTheLongestLengthFit) {
    TempDir dir;
    ReplacingFile file;
    ASSERT_TRUE(file.Create(dir / std::string(255, 'n'))) << file.ErrorText();
    // Committing without any Write produces an empty file.
    ASSERT_TRUE(file.Commit(false));
    EXPECT_EQ(ReadFile(dir / std::string(255, 'n')), "");
}

TEST_P(ReplacingFileTest, FailuresCarryTheSystemText) {
    TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        std::string path;
        std::string text;
        bool placeFailed;  // the new file was made but could not take the folder's place
    };
    const Case cases[] = {
        {dir / "missing/t.txt", "No such file or directory", false},
        {dir / "folder", "Is a directory", true},
        {dir / "folder/", "Is a directory", false},
        {"", "No such file or directory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ReplacingFile out;
        // && runs Commit only when Create succeeded. For "folder", Create succeeds and Commit
        // fails, which sets PlaceFailed. For "folder/" and the other paths, Create itself fails.
        EXPECT_FALSE(out.Create(c.path) && out.Commit(false));
        EXPECT_EQ(out.ErrorText(), c.text);
        EXPECT_EQ(out.PlaceFailed(), c.placeFailed);
        InputFile in;
        EXPECT_FALSE(in.Open(c.path));
        EXPECT_EQ(in.ErrorText(), c.text);
    }
    // Only the folder remains and it stays empty, so no failed case left a file behind.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    EXPECT_EQ(EntriesIn(dir / "folder"), 0u);
}

TEST(InputFile, ReadsToTheEndAndSeeks) {
    TempDir dir;
    WriteFile(dir / "in.bin", "0123456789");
    InputFile in;
    ASSERT_TRUE(in.Open(dir.Path() + "in.bin"));
    EXPECT_EQ(in.Size(), 10);
    char buffer[16];
    EXPECT_EQ(in.Read(buffer, 4), 4);
    ASSERT_TRUE(in.Seek(8));
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 2);
    // Seeking to 8 leaves only two of the ten bytes, so the 16-byte read returns "89" and the next
    // read returns 0.
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 0);
}

}  // namespace
}  // namespace vorn
