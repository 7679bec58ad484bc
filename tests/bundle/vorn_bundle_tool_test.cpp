// vorn-bundle: exit codes, results and messages, in-process and as the real program.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "bundle_test_util.h"
#include "child_process.h"
#include "test_support.h"
#include "vorn_bundle_cli.h"

namespace vorn {
namespace {

using test::Listing;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Checks the vorn-bundle command line. Most tests call RunVornBundle in-process with string
// streams, so exit codes, standard output and error text can be compared exactly. The first test
// takes one tree through pack, list, verify and extract and compares the bundle with the worked
// example. The second checks the error text and exit code for each kind of bad input, and that
// failures write nothing. The last runs the built executable to show that the same exit codes
// reach the shell.
struct Result {
    int code;
    std::string out, err;
};

// Standard output and error go to separate string streams, so each can be compared in full.
Result RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunVornBundle(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(VornBundleTool, PackListVerifyExtract) {
    TempDir dir;
    WriteFile(dir / "site/a.txt", "hello");
    WriteFile(dir / "site/docs/b.txt", "");
    const std::string bundle = dir / "help.bin";

    // Packing "." under -C takes the whole tree, and the result must equal the worked example byte
    // for byte.
    Result r = RunTool({"pack", "-C", dir / "site", bundle, "."});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out, "Packed 2 files into " + bundle + "\n");
    EXPECT_EQ(ReadFile(bundle), test::WorkedExample());

    r = RunTool({"list", bundle});
    EXPECT_EQ(r.code, kExitOk);
    // The output is tab-separated, and a member at the root has an empty folder field.
    EXPECT_EQ(r.out, "folder\tname\tsize\tcompressed\n\ta.txt\t5\t13\ndocs\tb.txt\t0\t8\n");

    r = RunTool({"verify", bundle});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out, "OK: 2 members\n");
    // verify must leave the directory as it was.
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"help.bin", "site/", "site/a.txt",
                                                          "site/docs/", "site/docs/b.txt"}));

    r = RunTool({"extract", bundle, dir / "out"});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out, dir / "out/a.txt\n" + dir / "out/docs/b.txt\n");

    WriteFile(dir / "flat/a.txt", "old");
    // With --flat, b.txt lands at the top of flat/, and --no-overwrite keeps the existing a.txt,
    // so only b.txt is reported. The stored folder docs/ is still created.
    r = RunTool({"extract", "--flat", "--no-overwrite", bundle, dir / "flat"});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out, dir / "flat/b.txt\n");
    EXPECT_EQ(ReadFile(dir / "flat/a.txt"), "old");
    EXPECT_EQ(Listing(dir / "flat/"), (std::set<std::string>{"a.txt", "b.txt", "docs/"}));

    // Files named one by one keep their relative folders.
    r = RunTool({"pack", "-C", dir / "site", dir / "two.bin", "docs/b.txt", "a.txt"});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(ReadFile(dir / "two.bin"), test::WorkedExample());
}

TEST(VornBundleTool, BadInputGetsAClearErrorAndANonZeroExit) {
    TempDir dir;
    WriteFile(dir / "site/a.txt", "hello");
    const std::string example = test::WorkedExample();
    // 20 bytes stops inside the first record, so reading it gives "Stream read error".
    WriteFile(dir / "cut.bin", example.substr(0, 20));
    std::string corrupt = example;
    corrupt[27] ^= 1;  // a.txt's Adler-32
    WriteFile(dir / "corrupt.bin", corrupt);
    WriteFile(dir / "evil.bin", test::Member("..", "evil.txt", "x"));
    // The record claims 6 bytes but holds 13 compressed bytes from the worked example, which
    // inflate to 5, so verify reports the mismatch.
    WriteFile(dir / "lying.bin", test::Record("", "a.txt", 6, 13, example.substr(15, 13)));
    // Only usage errors add this hint; failures while working print the message alone.
    const std::string tryHelp = "\nTry \"vorn-bundle --help\".\n";

    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{}, kExitUsage, "vorn-bundle: no command given" + tryHelp},
        {{"unzip", "x"}, kExitUsage, "vorn-bundle: unknown command \"unzip\"" + tryHelp},
        {{"extract", "b.bin"},
         kExitUsage,
         "vorn-bundle: wrong number of arguments for extract" + tryHelp},
        {{"list"}, kExitUsage, "vorn-bundle: wrong number of arguments for list" + tryHelp},
        {{"pack", "b.bin"},
         kExitUsage,
         "vorn-bundle: wrong number of arguments for pack" + tryHelp},
        {{"extract", "--force", "b", "d"},
         kExitUsage,
         "vorn-bundle: unknown option --force for extract" + tryHelp},
        {{"pack", "--level", "12", "b", "a"},
         kExitUsage,
         "vorn-bundle: --level takes a number from 0 to 9, not \"12\"" + tryHelp},
        {{"pack", "b", "a", "-C"}, kExitUsage, "vorn-bundle: option -C needs a value" + tryHelp},
        {{"list", dir / "missing.bin"},
         kExitFailed,
         "vorn-bundle: Cannot open file \"" + dir / "missing.bin\". No such file or directory\n"},
        {{"verify", dir / "cut.bin"}, kExitFailed, "vorn-bundle: Stream read error\n"},
        {{"list", dir / "cut.bin"}, kExitFailed, "vorn-bundle: Stream read error\n"},
        {{"verify", dir / "corrupt.bin"}, kExitFailed, "vorn-bundle: zlib returned: data error\n"},
        {{"extract", dir / "corrupt.bin", dir / "out"},
         kExitFailed,
         "vorn-bundle: zlib returned: data error\n"},
        {{"verify", dir / "evil.bin"},
         kExitFailed,
         "vorn-bundle: Bundle member path leaves the destination folder: ..\\evil.txt\n"},
        {{"verify", dir / "lying.bin"},
         kExitFailed,
         "vorn-bundle: Size of bundle member a.txt is 6 but it inflates to 5 bytes\n"},
        {{"pack", "-C", dir / "site", dir / "o.bin", "../a.txt"},
         kExitFailed,
         "vorn-bundle: Not a path inside the folder packed: ../a.txt\n"},
        {{"pack", "-C", dir / "site", dir / "o.bin", "/etc/hostname"},
         kExitFailed,
         "vorn-bundle: Not a path relative to the folder packed: /etc/hostname\n"},
        {{"pack", "-C", dir / "site", dir / "o.bin", "b.txt"},
         kExitFailed,
         "vorn-bundle: No such file or folder: " + dir / "site/b.txt\n"},
        {{"pack", "-C", dir / "site", dir / "no/such/o.bin", "a.txt"},
         kExitFailed,
         "vorn-bundle: Cannot create file \"" +
             dir / "no/such/o.bin\". No such file or directory\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
    }
    // Nothing was written by the failures but the destination folder of the damaged
    // extract, made before its member, which stays empty.
    EXPECT_EQ(Listing(dir.Path()),
              (std::set<std::string>{"corrupt.bin", "cut.bin", "evil.bin", "lying.bin", "out/",
                                     "site/", "site/a.txt"}));
}

TEST(VornBundleTool, HelpDescribesEveryCommand) {
    const Result r = RunTool({"--help"});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.err, "");
    for (const char* word : {"Usage: vorn-bundle", "pack", "list", "extract", "verify", "--flat",
                             "--no-overwrite", "--level", "-C DIR"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// The built program must return the same exit codes to its parent as the in-process runs above.
TEST(VornBundleTool, TheProgramReturnsTheExitCodes) {
    TempDir dir;
    const std::pair<std::vector<std::string>, int> runs[] = {
        {{VORN_BUNDLE_EXE, "--help"}, kExitOk},
        {{VORN_BUNDLE_EXE}, kExitUsage},
        {{VORN_BUNDLE_EXE, "list", dir / "missing.bin"}, kExitFailed},
    };
    for (const auto& [argv, code] : runs) {
        // The three runs have 1, 2 and 3 arguments, so the size alone tells the traces apart.
        SCOPED_TRACE(argv.size());
        test::ChildProcess child(argv);
        EXPECT_EQ(child.Wait(std::chrono::seconds(20)), code);
    }
}

}  // namespace
}  // namespace vorn
