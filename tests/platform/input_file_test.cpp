/*
 * Tests InputFile, which opens a file, reports its Size, reads from a position set by Seek, and on
 * a failed Open exposes the system's error text through ErrorText. A Read returns the number of
 * bytes it actually got, which is fewer than asked near the end and 0 at the end.
 */
#include "input_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace vorn {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(InputFile, ReadsToTheEndAndSeeks) {
    TempDir dir;
    WriteFile(dir / "in.bin", "0123456789");
    InputFile in;
    ASSERT_TRUE(in.Open(dir.Path() + "in.bin"));
    EXPECT_EQ(in.Size(), 10);
    char buffer[16];
    EXPECT_EQ(in.Read(buffer, 4), 4);
    ASSERT_TRUE(in.Seek(8));
    // After seeking to offset 8 of the ten bytes, only "89" remains, so the 16-byte request
    // returns 2.
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 2);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 0);
}

TEST(InputFile, OpeningFailuresCarryTheSystemText) {
    TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    const std::pair<std::string, const char*> cases[] = {
        {dir / "missing/t.txt", "No such file or directory"},
        {dir / "folder", "Is a directory"},
        {dir.Path() + "folder\\", "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(path);
        InputFile in;
        EXPECT_FALSE(in.Open(path));
        EXPECT_EQ(in.ErrorText(), text);
    }
}

}  // namespace
}  // namespace vorn
