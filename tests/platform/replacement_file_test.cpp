#include "replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_support.h"
#include "vorn_error.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

size_t Entries(const TempDir& dir) {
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
    EXPECT_EQ(ReadFile(dir / "t.bin"), "old");
    file.Commit();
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
    EXPECT_EQ(ReadFile(dir / "t.bin"), "old");
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(ReplacementFile, LinkedTargetIsReplacedAtTheLinksDestination) {
    TempDir dir;
    WriteFile(dir / "real.bin", "old");
    fs::create_symlink(dir / "real.bin", dir / "link.bin");
    ReplacementFile file(dir / "link.bin");
    file.Write("new");
    file.Commit();
    EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
    EXPECT_EQ(ReadFile(dir / "real.bin"), "new");
}

TEST(ReplacementFile, FileErrorsNameThePathAsWritten) {
    TempDir dir;
    const std::string missing = dir.Path() + "missing\\t.bin";
    try {
        ReplacementFile file(missing);
        ADD_FAILURE() << "no error raised";
    } catch (const VornError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + missing + "\". No such file or directory");
    }
    fs::create_directory(dir / "folder.bin");
    ReplacementFile file(dir / "folder.bin");  // a folder in the target's place
    EXPECT_THROW(file.Commit(), VornError);
    EXPECT_TRUE(fs::is_directory(dir / "folder.bin"));
}

}  // namespace
}  // namespace vorn
