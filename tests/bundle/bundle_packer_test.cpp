// The packer: what it writes reads back byte for byte, and what the format cannot hold is
// refused before the bundle appears.
#include "bundle_packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "bundle_errors.h"
#include "bundle_test_util.h"
#include "file_source.h"
#include "member_header.h"
#include "memory_source.h"
#include "test_support.h"
#include "zlib_multiple.h"

namespace vorn {
namespace {

using test::Listing;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Checks the bundle packer against the format. The first test compares a small bundle with the
// hand-built worked example byte for byte. The second packs varied sets of files, half from disk
// and half from memory, and lists and unpacks them from a file and from 7-byte views, expecting
// the same names, sizes and bytes. The other tests check that names and folders the format cannot
// hold, and a missing source, raise an error before any bundle file is written or replaced.
struct File {
    std::string folder;  // as given to the packer
    std::string name;
    std::string content;
    std::string unpacked;  // where it lands with RelativePaths, below the destination
};

// One member at the root and one empty member in a stored folder, at the default level, must match
// the test helper's byte table exactly.
TEST(BundlePacker, WritesTheWorkedExample) {
    TempDir dir;
    BundlePacker packer(dir / "help.bin");
    packer.AddBytes("hello", "", "a.txt");
    packer.AddBytes("", "docs", "b.txt");
    packer.Finish();
    EXPECT_EQ(ReadFile(dir / "help.bin"), test::WorkedExample());
}

TEST(BundlePacker, BundlesReadBackByteForByte) {
    struct Case {
        const char* name;
        std::vector<File> files;
        int level = -1;
    };
    // 255 bytes is the longest name expected to work; the refusal test shows that 256 bytes is
    // rejected.
    const std::string name255(255, 'n');
    // More members than the reader has buffers in flight, each filling part of one.
    std::vector<File> many;
    // Member i goes in folder "d" + i % 7 and holds i * 97 bytes of text, so i = 10 lands at
    // d3/f10 with 970 bytes. Sizes run from 0 up to 9603 bytes.
    for (int i = 0; i < 100; ++i) {
        const std::string name = "f" + std::to_string(i);
        many.push_back({"d" + std::to_string(i % 7), name, test::Text(static_cast<size_t>(i) * 97),
                        "d" + std::to_string(i % 7) + "/" + name});
    }
    // A level of -1 is the packer's default; only the stored and best-compression cases set 0 and
    // 9.
    const Case cases[] = {
        {"empty bundle", {}},
        {"empty file", {{"", "empty", "", "empty"}}},
        {"name of 255 bytes", {{"", name255, "x", name255}}},
        {"members in stored folders",
         {{"docs", "b.txt", "bee", "docs/b.txt"},
          {"docs\\deep\\", "c.txt", "sea", "docs/deep/c.txt"},
          {"docs/deeper", "d.txt", "dee", "docs/deeper/d.txt"}}},
        {"text across the reader's buffers",
         {{"t", "big.txt", test::Text(1024 * 1024 + 7), "t/big.txt"}}},
        {"bytes that do not compress",
         {{"", "noise.bin", test::Noise(300 * 1024, 1), "noise.bin"}}},
        {"stored without compressing", {{"", "n.bin", test::Noise(70000, 2), "n.bin"}}, 0},
        {"best compression", {{"", "t.txt", test::Text(70000), "t.txt"}}, 9},
        {"many small files in several folders", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Half of the files come from disk, half from memory.
        {
            BundlePacker packer(dir / "b.bin", c.level);
            for (size_t i = 0; i < c.files.size(); ++i) {
                const File& f = c.files[i];
                // Even-numbered files go through AddFile from a numbered source file, and
                // odd-numbered ones through AddBytes, so both paths write members into the same
                // bundle.
                if (i % 2 == 0) {
                    WriteFile(dir / "src/" + std::to_string(i), f.content);
                    packer.AddFile(dir / "src/" + std::to_string(i), f.folder, f.name);
                } else {
                    packer.AddBytes(f.content, f.folder, f.name);
                }
            }
            // Finish runs and the packer is destroyed inside this block, so the bundle is complete
            // and closed before it is read back below.
            packer.Finish();
        }
        const std::string bundle = ReadFile(dir / "b.bin").value_or("<none>");
        MemorySource listed(bundle);
        const auto members = ListMembers(listed);
        ASSERT_EQ(members.size(), c.files.size());
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].name, c.files[i].name);
            // Folders given with "/" or a trailing backslash must not be stored with a forward
            // slash.
            EXPECT_EQ(members[i].folder.find('/'), std::string::npos);
            EXPECT_EQ(members[i].uncompressedSize, static_cast<int32_t>(c.files[i].content.size()));
        }

        // Read back from the file and, in views of 7 bytes, from memory.
        TJvZlibMultiple reader;
        // With the last argument true, each file lands under its stored folder, which is the path
        // recorded in the unpacked field.
        reader.DecompressFile(dir / "b.bin", dir / "out/", true, true);
        // The same reader is reused on the bundle's bytes handed out at most 7 at a time, which
        // splits fields and compressed data across reads.
        test::TrickleSource trickle(bundle, 7);
        reader.DecompressStream(trickle, dir / "again/", true, true);
        for (const File& f : c.files) {
            EXPECT_EQ(ReadFile(dir / "out/" + f.unpacked), f.content) << f.unpacked;
            EXPECT_EQ(ReadFile(dir / "again/" + f.unpacked), f.content) << f.unpacked;
        }
        // Both unpacks must produce the same tree, so neither leaves extra files or folders.
        EXPECT_EQ(Listing(dir / "out/"), Listing(dir / "again/"));
    }
}

// In each expected message, the folder and the name are joined with a backslash, and forward
// slashes appear turned into backslashes, as "/etc" shows.
TEST(BundlePacker, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* name;
        std::string folder, fileName;
        std::string message;
    };
    const Case cases[] = {
        {"name of 256 bytes", "", std::string(256, 'n'),
         "File name too long for a bundle: " + std::string(256, 'n')},
        {"folder of 256 bytes", std::string(256, 'f'), "a",
         "Folder too long for a bundle: " + std::string(256, 'f') + "\\a"},
        {"empty name", "docs", "", "Not a file name for a bundle: docs\\"},
        {"name with a slash", "", "a/b", "Not a file name for a bundle: a/b"},
        {"name with a backslash", "", "a\\b", "Not a file name for a bundle: a\\b"},
        {"folder climbing out", "..\\up", "a",
         "Bundle member path leaves the destination folder: ..\\up\\a"},
        {"absolute folder", "/etc", "a",
         "Bundle member path leaves the destination folder: \\etc\\a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // An earlier file at the bundle path must keep its content when packing fails.
        WriteFile(dir / "b.bin", "previous");
        try {
            BundlePacker packer(dir / "b.bin");
            packer.AddBytes("x", c.folder, c.fileName);
            // This line is reached only if AddBytes accepted the path.
            ADD_FAILURE() << "no error";
        } catch (const EBundlePathError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(ReadFile(dir / "b.bin"), "previous");
        // The directory must still hold only b.bin, so no temporary or partial bundle is left.
        EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"b.bin"});
    }
}

// A source that cannot be opened must leave the directory empty, with not even an empty bundle.
TEST(BundlePacker, MissingSourceLeavesNoBundle) {
    TempDir dir;
    try {
        BundlePacker packer(dir / "b.bin");
        packer.AddFile(dir / "missing", "", "a");
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.what(), "Cannot open file \"" + dir / "missing\". No such file or directory");
    }
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{});
}

}  // namespace
}  // namespace vorn
