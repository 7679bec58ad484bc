// The bundle reader on damaged and hostile input: each case raises its error, the target
// that was there keeps its bytes, and nothing is created outside the destination folder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <memory>
#include <vector>

#include "bundle_errors.h"
#include "bundle_test_util.h"
#include "file_source.h"
#include "memory_source.h"
#include "replacement_file.h"
#include "test_support.h"
#include "zlib_multiple.h"

namespace vorn {
namespace {

using test::Hex;
using test::Listing;
using test::Member;
using test::ReadFile;
using test::Record;
using test::TempDir;
using test::WriteFile;

// Feeds damaged and hostile bundles to TJvZlibMultiple through three kinds of source: memory, a
// file, and 3-byte views. Each must throw the expected error class and message. The a.txt already
// at the destination must end with the content listed in the case, and nothing may appear beside
// it or above it. Cases include broken zlib streams, bad size fields, paths that escape the
// destination, and the worked example cut at each byte. The whole set runs once with the default
// way of replacing files and once with named temporary files.
enum class Kind { kRead, kFormat, kPath, kZlib };

// Gives the expected class a readable name in failure messages.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::kRead:
            return "EReadError";
        case Kind::kFormat:
            return "EBundleFormatError";
        case Kind::kPath:
            return "EBundlePathError";
        case Kind::kZlib:
            return "EJclCompressionError";
    }
    return "?";
}

// dynamic_cast also accepts classes derived from the expected one.
bool IsKind(const std::exception& e, Kind kind) {
    switch (kind) {
        case Kind::kRead:
            return dynamic_cast<const EReadError*>(&e) != nullptr;
        case Kind::kFormat:
            return dynamic_cast<const EBundleFormatError*>(&e) != nullptr;
        case Kind::kPath:
            return dynamic_cast<const EBundlePathError*>(&e) != nullptr;
        case Kind::kZlib:
            return dynamic_cast<const EJclCompressionError*>(&e) != nullptr;
    }
    return false;
}

struct Case {
    std::string name;
    std::string bundle;
    Kind kind;
    std::string message;
    std::string aTxt = "old";  // what a.txt, there before, holds afterwards
};

// The worked example's first record around other compressed data: a.txt, "hello".
std::string HelloRecord(std::string_view data, int32_t compressedSize) {
    return Record("", "a.txt", 5, compressedSize, data);
}
std::string HelloRecord(std::string_view data) {
    return HelloRecord(data, static_cast<int32_t>(data.size()));
}

// Compresses "hello" with a preset dictionary, so the zlib header asks for a dictionary the reader
// does not have. 64 bytes of output is ample, and the string is cut to what deflate produced.
std::string DictionaryStream() {
    z_stream z{};
    deflateInit(&z, 6);
    const char dictionary[] = "hello";
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary), 5);
    std::string in = "hello", out(64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = 5;
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = 64;
    deflate(&z, Z_FINISH);
    out.resize(64 - z.avail_out);
    deflateEnd(&z);
    return out;
}

std::vector<Case> DamagedCases() {
    // These are the same compressed bytes as in the worked example's first record, and they are
    // trimmed or extended by the cases below.
    const std::string hello = Hex("78 9C CB 48 CD C9 C9 07 00 06 2C 02 15");
    const std::string dataError = "zlib returned: data error";
    const std::string leaves = "Bundle member path leaves the destination folder: ";
    std::vector<Case> cases = {
        {"invalid block type in the deflate data",
         HelloRecord(Hex("78 9C 07 48 CD C9 C9 07 00 06 2C 02 15")), Kind::kZlib, dataError},
        {"flipped byte inside the deflate data",
         HelloRecord(Hex("78 9C CB 48 CD C8 C9 07 00 06 2C 02 15")), Kind::kZlib, dataError},
        {"wrong Adler-32", HelloRecord(Hex("78 9C CB 48 CD C9 C9 07 00 06 2C 02 16")), Kind::kZlib,
         dataError},
        {"bad zlib header", HelloRecord(Hex("78 9D CB 48 CD C9 C9 07 00 06 2C 02 15")), Kind::kZlib,
         dataError},
        {"gzip stream",
         HelloRecord(
             Hex("1F 8B 08 00 00 00 00 00 00 03 CB 48 CD C9 C9 07 00 86 A6 10 36 05 00 00 00")),
         Kind::kZlib, dataError},
        {"stream cut short before its Adler-32", HelloRecord(hello.substr(0, 9)), Kind::kZlib,
         dataError},
        {"stream cut short inside the deflate data", HelloRecord(hello.substr(0, 4)), Kind::kZlib,
         dataError},
        {"stream asking for a preset dictionary", HelloRecord(DictionaryStream()), Kind::kZlib,
         "zlib returned: need dictionary"},
        {"bytes after the end of the stream", HelloRecord(hello + "xyz"), Kind::kFormat,
         "Data after the end of the compressed stream of bundle member a.txt"},
        {"compressed size 0", HelloRecord(hello, 0), Kind::kFormat,
         "Bad compressed size 0 in bundle member a.txt"},
        {"compressed size -1", HelloRecord(hello, -1), Kind::kFormat,
         "Bad compressed size -1 in bundle member a.txt"},
        {"compressed size past the end", HelloRecord(hello, 14), Kind::kRead, "Stream read error"},
        {"\"..\\\" name", Member("", "..\\a.txt", "evil"), Kind::kPath, leaves + "..\\a.txt"},
        {"\"..\" folder", Member("..", "a.txt", "evil"), Kind::kPath, leaves + "..\\a.txt"},
        {"folder climbing out", Member("docs\\..\\..", "a.txt", "evil"), Kind::kPath,
         leaves + "docs\\..\\..\\a.txt"},
        {"absolute folder", Member("\\tmp", "a.txt", "evil"), Kind::kPath, leaves + "\\tmp\\a.txt"},
        {"absolute folder with slashes", Member("/tmp", "a.txt", "evil"), Kind::kPath,
         leaves + "/tmp\\a.txt"},
        {"NUL byte in the folder", Member(std::string("..\0x", 4), "a.txt", "evil"), Kind::kPath,
         leaves + "..?x\\a.txt"},
        {"damaged second member after a sound first",
         Member("", "a.txt", "hello") + HelloRecord(hello.substr(0, 9)), Kind::kZlib, dataError,
         "hello"},
    };
    // Cut at every byte of the worked example but its two record ends: inside a field, or
    // inside the compressed data (then the size runs past the end).
    const std::string example = test::WorkedExample();
    // The loop stops before the full length, so the complete bundle is never a case. A cut at 28
    // leaves a whole first record, which is a valid bundle, so it is skipped. Cuts after 28 come
    // after a.txt has been written, so cut 40 expects "hello" and cut 10 expects "old".
    for (size_t cut = 1; cut < example.size(); ++cut) {
        if (cut == 28) continue;
        cases.push_back({"worked example cut after " + std::to_string(cut) + " bytes",
                         example.substr(0, cut), Kind::kRead, "Stream read error",
                         cut > 28 ? "hello" : "old"});
    }
    return cases;
}

// The same bytes through each kind of source: memory, a file, and views of 1 to 3 bytes.
using SourceMaker =
    std::function<std::unique_ptr<ByteSource>(const std::string& bytes, const std::string& file)>;
// The file source writes its bundle to b.bin at the top of the temporary folder, outside deep/, so
// it does not show up in the listings checked below.
const std::pair<const char*, SourceMaker> kSources[] = {
    {"memory",
     [](const std::string& b, const std::string&) { return std::make_unique<MemorySource>(b); }},
    {"file",
     [](const std::string& b, const std::string& file) {
         WriteFile(file, b);
         return std::make_unique<FileSource>(file);
     }},
    {"trickle", [](const std::string& b,
                   const std::string&) { return std::make_unique<test::TrickleSource>(b, 3); }},
};

TEST(DamagedBundle, RaisesItsErrorAndLeavesTheTargetAsItWas) {
    // Also where new files need a temporary name, which must not be left behind either.
    for (const bool named : {false, true}) {
        // The way is a global setting, so it is put back to kBest after the loop for the tests
        // that follow.
        ReplacementFile::UseWay(named ? ReplacementFile::Way::kNamed : ReplacementFile::Way::kBest);
        for (const Case& c : DamagedCases()) {
            for (const auto& [sourceName, makeSource] : kSources) {
                SCOPED_TRACE(c.name + " (" + sourceName + (named ? ", named new files)" : ")"));
                TempDir dir;
                // The destination sits two levels down, so an escape such as "docs\\..\\..\\a.txt"
                // would land in deep/ and be caught by the last listing.
                const std::string dest = dir / "deep/dest/";
                // The existing a.txt shows whether a failed member, or a sound earlier one,
                // replaced it.
                WriteFile(dest + "a.txt", "old");
                auto source = makeSource(c.bundle, dir / "b.bin");
                TJvZlibMultiple reader;
                try {
                    reader.DecompressStream(*source, dest, true, true);
                    ADD_FAILURE() << "no error";
                } catch (const std::exception& e) {
                    EXPECT_TRUE(IsKind(e, c.kind)) << "expected " << KindName(c.kind);
                    EXPECT_EQ(e.what(), c.message);
                }
                EXPECT_EQ(ReadFile(dest + "a.txt"), c.aTxt);
                EXPECT_EQ(Listing(dest), std::set<std::string>{"a.txt"});  // no temporary file
                // Only dest and its a.txt may exist under deep/, so no file escaped the
                // destination.
                EXPECT_EQ(Listing(dir / "deep/"), (std::set<std::string>{"dest/", "dest/a.txt"}));
            }
        }
    }
    ReplacementFile::UseWay(ReplacementFile::Way::kBest);
}

// Passing false for the last argument makes files land directly in the destination. Both a
// climbing folder and a forward slash in the name must still be rejected, before even the
// destination folder is created.
TEST(DamagedBundle, UnsafePathsAreRejectedWithoutRelativePathsToo) {
    // The stored folder is created even when files land in D directly, so it is checked too.
    for (const std::string& bundle :
         {Member("..\\up", "a.txt", "x"), Member("", "../a.txt", "x")}) {
        TempDir dir;
        MemorySource source(bundle);
        TJvZlibMultiple reader;
        EXPECT_THROW(reader.DecompressStream(source, dir / "dest/", true, false), EBundlePathError);
        EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{});
    }
}

// Each zlib code maps to a fixed text; a code without one carries its number in the text.
TEST(DamagedBundle, ZlibCodesHaveTheirTexts) {
    const std::pair<int, const char*> codes[] = {
        {Z_ERRNO, "zlib returned: ERRNO"},
        {Z_STREAM_ERROR, "zlib returned: Stream error"},
        {Z_DATA_ERROR, "zlib returned: data error"},
        {Z_MEM_ERROR, "zlib returned: memory error"},
        {Z_BUF_ERROR, "zlib returned: buffer error"},
        {Z_VERSION_ERROR, "zlib returned: version error"},
        {-7, "zLib returned: unknown error (-7)"},
        {Z_NEED_DICT, "zlib returned: need dictionary"},
    };
    for (const auto& [code, text] : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(EJclCompressionError(code).what(), std::string(text));
    }
}

}  // namespace
}  // namespace vorn
