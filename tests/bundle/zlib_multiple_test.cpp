// The bundle reader on sound bundles: the switches, the events, progress, folders.
#include "zlib_multiple.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "bundle_errors.h"
#include "bundle_test_util.h"
#include "memory_source.h"
#include "path_text.h"
#include "test_support.h"

namespace vorn {
namespace {

using test::Listing;
using test::Member;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Every event the reader tells, in order, with target paths relative to `dest`.
struct EventLog {
    std::vector<std::string> lines;

    void Attach(TJvZlibMultiple& reader, const std::string& dest) {
        // Strips the destination by length alone, so it expects every reported path to begin with
        // `dest` exactly; a path shorter than `dest` would make substr throw std::out_of_range.
        auto rel = [dest](const std::string& path) { return path.substr(dest.size()); };
        // The `write` flag is left as the reader passes it, so the reader's own decision stands.
        reader.OnDecompressingFile = [this, rel](TJvZlibMultiple&, const std::string& f, bool&) {
            lines.push_back("decompressing " + rel(f));
        };
        reader.OnProgress = [this](TJvZlibMultiple&, int32_t position, int32_t total) {
            lines.push_back("progress " + std::to_string(position) + "/" + std::to_string(total));
        };
        reader.OnDecompressedFile = [this, rel](TJvZlibMultiple&, const std::string& f,
                                                uint32_t count) {
            lines.push_back("decompressed " + rel(f) + " " + std::to_string(count));
        };
        reader.OnCompletedAction = [this](TJvZlibMultiple&) { lines.push_back("completed"); };
    }
};

// The defaults: directories are forced, paths are stored, nothing is paused or stopped, the level
// is -1 and no event handler is set.
TEST(BundleReader, MembersHaveTheirValuesAtCreation) {
    TJvZlibMultiple reader;
    EXPECT_TRUE(reader.ForceDirectoriesFlag);
    EXPECT_FALSE(reader.DecompressionPaused);
    EXPECT_FALSE(reader.FTerminateDecompress);
    EXPECT_TRUE(reader.StorePaths);
    EXPECT_FALSE(reader.IgnoreExclusive);
    EXPECT_EQ(reader.CompressionLevel, -1);
    EXPECT_FALSE(reader.CompressionPaused);
    // Each handler is a std::function, so converting it to bool tells whether one is set.
    EXPECT_FALSE(reader.OnProgress || reader.OnDecompressingFile || reader.OnDecompressedFile ||
                 reader.OnCompletedAction || reader.OnCompressingFile || reader.OnCompressedFile);
}

// Each case runs the worked example bundle into a destination where a.txt already holds "old", for
// every combination of Overwrite and RelativePaths.
TEST(BundleReader, WorkedExampleUnderEachSwitch) {
    struct Case {
        bool overwrite, relativePaths;
        std::set<std::string> listing;
        std::string aTxt;  // a.txt held "old" before
        std::vector<std::string> events;
    };
    // a.txt has 5 bytes, so progress fires twice: once for its single piece of up to 1,024 bytes
    // and once more at the end, as ProgressComesOncePerPieceWritten expects (ceil(5/1024) + 1 =
    // 2).
    const std::vector<std::string> bothEvents = {"decompressing a.txt", "progress 5/5",
                                                 "progress 5/5", "decompressed a.txt 5"};
    // With Overwrite false the existing a.txt is skipped without any event. b.txt is empty, so it
    // gets one "progress 0/0" (0 pieces + 1) and a count of 0; "completed" always ends the log.
    auto events = [&](bool withA, const char* bTarget) {
        std::vector<std::string> e = withA ? bothEvents : std::vector<std::string>{};
        e.push_back(std::string("decompressing ") + bTarget);
        e.push_back("progress 0/0");
        e.push_back(std::string("decompressed ") + bTarget + " 0");
        e.push_back("completed");
        return e;
    };
    // docs/ is made in all four cases; RelativePaths only decides whether b.txt goes inside it or
    // straight into the destination.
    const Case cases[] = {
        {true, true, {"a.txt", "docs/", "docs/b.txt"}, "hello", events(true, "docs/b.txt")},
        {true, false, {"a.txt", "b.txt", "docs/"}, "hello", events(true, "b.txt")},
        {false, true, {"a.txt", "docs/", "docs/b.txt"}, "old", events(false, "docs/b.txt")},
        {false, false, {"a.txt", "b.txt", "docs/"}, "old", events(false, "b.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Overwrite ") + (c.overwrite ? "true" : "false") +
                     ", RelativePaths " + (c.relativePaths ? "true" : "false"));
        TempDir dir;
        WriteFile(dir / "help.bin", test::WorkedExample());
        const std::string dest = dir / "dest/";
        // The old content is what lets the Overwrite switch show in a.txt.
        WriteFile(dest + "a.txt", "old");
        TJvZlibMultiple reader;
        EventLog log;
        log.Attach(reader, dest);
        reader.DecompressFile(dir / "help.bin", dest, c.overwrite, c.relativePaths);
        EXPECT_EQ(Listing(dest), c.listing);
        EXPECT_EQ(ReadFile(dest + "a.txt"), c.aTxt);
        EXPECT_EQ(ReadFile(dest + (c.relativePaths ? "docs/b.txt" : "b.txt")), "");
        EXPECT_EQ(log.lines, c.events);
    }
}

// The destination "out\\sub" must become the nested folder out/sub, not a single folder whose name
// contains a backslash.
TEST(BundleReader, BackslashesInTheDestinationCountAsSlashes) {
    TempDir dir;
    const std::string bundle = test::WorkedExample();
    MemorySource source(bundle);
    TJvZlibMultiple reader;
    reader.DecompressStream(source, dir.Path() + "out\\sub", true, true);
    EXPECT_EQ(Listing(dir / "out/sub"), (std::set<std::string>{"a.txt", "docs/", "docs/b.txt"}));
}

// A zero-byte bundle holds no members. The destination is not even created, yet OnCompletedAction
// still fires exactly once.
TEST(BundleReader, AnEmptyBundleCreatesNothing) {
    TempDir dir;
    WriteFile(dir / "empty.bin", "");
    TJvZlibMultiple reader;
    int completed = 0;
    reader.OnCompletedAction = [&](TJvZlibMultiple&) { ++completed; };
    reader.DecompressFile(dir / "empty.bin", dir / "dest/", true, false);
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"empty.bin"});
    EXPECT_EQ(completed, 1);
}

// For each size the expected number of progress events is ceil(size / 1024) + 1. For 2500 bytes
// that gives positions 1024, 2048 and 2500, then 2500 again at the end; for 0 bytes only one
// event, at 0.
TEST(BundleReader, ProgressComesOncePerPieceWritten) {
    // Pieces of 1,024 bytes, the last one shorter, then one of 0 bytes; the sizes around
    // 256 KiB cross the reader's write buffer.
    for (size_t size : {0u, 5u, 1024u, 2500u, 256u * 1024, 256u * 1024 + 1, 300u * 1024}) {
        SCOPED_TRACE("member of " + std::to_string(size) + " bytes");
        TempDir dir;
        const std::string content = test::Text(size);
        const std::string bundle = Member("", "m", content);
        MemorySource source(bundle);
        TJvZlibMultiple reader;
        std::vector<int32_t> positions;
        reader.OnProgress = [&](TJvZlibMultiple&, int32_t position, int32_t total) {
            // Every progress event reports the member's whole uncompressed size as the total.
            EXPECT_EQ(total, static_cast<int32_t>(size));
            positions.push_back(position);
        };
        reader.DecompressStream(source, dir.Path(), true, true);
        EXPECT_EQ(ReadFile(dir / "m"), content);
        ASSERT_EQ(positions.size(), size / 1024 + (size % 1024 ? 1 : 0) + 1);
        for (size_t i = 0; i + 1 < positions.size(); ++i) {
            // Positions count up, capped at the member size; the last event is checked separately.
            EXPECT_EQ(positions[i], static_cast<int32_t>(std::min(size, (i + 1) * 1024)));
        }
        EXPECT_EQ(positions.back(), static_cast<int32_t>(size));
    }
}

// When OnDecompressingFile clears `write`, the member is still inflated and counted, but no file
// is created and no progress fires.
TEST(BundleReader, ClearedWriteFlagInflatesButTouchesNothing) {
    TempDir dir;
    WriteFile(dir / "a.txt", "old");
    const std::string bundle = test::WorkedExample();
    MemorySource source(bundle);
    TJvZlibMultiple reader;
    std::vector<std::string> seen;
    reader.OnDecompressingFile = [](TJvZlibMultiple&, const std::string&, bool& write) {
        write = false;
    };
    reader.OnProgress = [&](TJvZlibMultiple&, int32_t, int32_t) { seen.push_back("progress"); };
    reader.OnDecompressedFile = [&](TJvZlibMultiple&, const std::string&, uint32_t count) {
        seen.push_back(std::to_string(count));
    };
    reader.DecompressStream(source, dir.Path(), true, true);
    // Counts 5 for a.txt and 0 for b.txt, and no "progress" entry appears in between.
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "0"}));
    // The stored folder is still made; no file is.
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"a.txt", "docs/"}));
    EXPECT_EQ(ReadFile(dir / "a.txt"), "old");

    // Damaged data is found all the same.
    std::string damaged = Member("", "a.txt", "hello");
    // Flipping the low bit of the last byte spoils the checksum; the reader must still detect it
    // even though it is writing nothing.
    damaged.back() ^= 1;  // the Adler-32
    MemorySource damagedSource(damaged);
    EXPECT_THROW(reader.DecompressStream(damagedSource, dir.Path(), true, true),
                 EJclCompressionError);
    EXPECT_EQ(ReadFile(dir / "a.txt"), "old");
}

// big.txt has 3,000 bytes, so the stop flag set in the first progress event cuts it off after
// 1,024 bytes. next.txt has 4 bytes and arrives whole in its first piece, so setting the flag in
// that event does not stop it from completing.
TEST(BundleReader, TerminateEndsOnlyTheMemberBeingInflated) {
    TempDir dir;
    WriteFile(dir / "big.txt", "old");
    const std::string bundle =
        Member("", "big.txt", test::Text(3000)) + Member("", "next.txt", "next");
    MemorySource source(bundle);
    TJvZlibMultiple reader;
    std::vector<std::string> counts;
    reader.OnDecompressingFile = [&](TJvZlibMultiple& r, const std::string&, bool&) {
        // Clearing the flag at each member start keeps the stop that was set while big.txt was
        // inflating from carrying over to next.txt.
        r.FTerminateDecompress = false;
    };
    reader.OnProgress = [](TJvZlibMultiple& r, int32_t, int32_t) { r.FTerminateDecompress = true; };
    reader.OnDecompressedFile = [&](TJvZlibMultiple&, const std::string& f, uint32_t count) {
        counts.push_back(ExtractFileName(f) + " " + std::to_string(count));
    };
    reader.DecompressStream(source, dir.Path(), true, true);
    // The stopped member is not complete, so its target keeps what it held.
    EXPECT_EQ(counts, (std::vector<std::string>{"big.txt 1024", "next.txt 4"}));
    EXPECT_EQ(ReadFile(dir / "big.txt"), "old");
    EXPECT_EQ(ReadFile(dir / "next.txt"), "next");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"big.txt", "next.txt"}));
}

// The first progress event pauses the reader and starts a thread that lifts the pause after 30 ms.
// The call can only take at least that long if the reader waits while DecompressionPaused is true.
TEST(BundleReader, PauseWaitsUntilAnotherThreadEndsIt) {
    TempDir dir;
    const std::string bundle = Member("", "a.txt", "hello");
    MemorySource source(bundle);
    TJvZlibMultiple reader;
    std::thread resumer;
    constexpr auto kPause = std::chrono::milliseconds(30);
    reader.OnProgress = [&](TJvZlibMultiple& r, int32_t, int32_t) {
        // A 5-byte member fires two progress events; `joinable` makes sure that only the first one
        // starts a thread.
        if (resumer.joinable()) return;
        r.DecompressionPaused = true;
        resumer = std::thread([&r, kPause] {
            std::this_thread::sleep_for(kPause);
            r.DecompressionPaused = false;
        });
    };
    const auto start = std::chrono::steady_clock::now();
    reader.DecompressStream(source, dir.Path(), true, true);
    const auto took = std::chrono::steady_clock::now() - start;
    // The thread is joined before the reader goes out of scope, because the thread holds a
    // reference to it.
    resumer.join();
    EXPECT_GE(took, kPause);
    EXPECT_EQ(ReadFile(dir / "a.txt"), "hello");
}

TEST(BundleReader, FoldersAreCreatedAsNeeded) {
    struct Case {
        const char* name;
        std::string dest;  // below the test folder
        std::string folder;
        std::string file;  // expected, below the test folder
    };
    // 255 characters is the usual maximum length of a single path component on Linux file systems,
    // for the folder and for the name alike.
    const std::string longFolder(255, 'f'), longName(255, 'n');
    const Case cases[] = {
        {"an empty stored folder creates D itself", "new/deep/", "", "new/deep/a"},
        {"nested stored folder", "d/", "x\\y\\z", "d/x/y/z/a"},
        {"stored folder with a closing backslash", "d/", "docs\\", "d/docs/a"},
        {"destination without a closing slash", "d", "docs", "d/docs/a"},
        {"folder of 255 characters, name of 255", "d/", longFolder,
         "d/" + longFolder + "/" + longName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Only the long folder is paired with the long name; every other case stores a file named
        // "a".
        const std::string bundle = Member(c.folder, c.folder == longFolder ? longName : "a", "x");
        MemorySource source(bundle);
        TJvZlibMultiple reader;
        reader.DecompressStream(source, dir / c.dest, true, true);
        EXPECT_EQ(ReadFile(dir / c.file), "x");
    }
}

// Without relative paths, both members named x.txt land in the destination itself. With Overwrite
// true the later "two" wins; with false the first "one" stays. The stored folders d1/ and d2/ are
// still created.
TEST(BundleReader, SameNameFromTwoFoldersWithoutRelativePaths) {
    const std::string bundle = Member("d1", "x.txt", "one") + Member("d2", "x.txt", "two");
    for (bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "Overwrite true" : "Overwrite false");
        TempDir dir;
        MemorySource source(bundle);
        TJvZlibMultiple reader;
        reader.DecompressStream(source, dir.Path(), overwrite, false);
        EXPECT_EQ(ReadFile(dir / "x.txt"), overwrite ? "two" : "one");
        EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"d1/", "d2/", "x.txt"}));
    }
}

// With an empty destination the reader writes into the process's current folder.
TEST(BundleReader, AnEmptyDestinationIsTheCurrentFolder) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string bundle = test::WorkedExample();
    MemorySource source(bundle);
    TJvZlibMultiple reader;
    reader.DecompressStream(source, "", true, true);
    // The previous folder is restored right after the call, so the process does not stay inside a
    // temporary folder that is about to be removed.
    std::filesystem::current_path(before);
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"a.txt", "docs/", "docs/b.txt"}));
}

// Open failures raise EFOpenError and create failures raise EFCreateError. Each message quotes the
// full path followed by the system's error text.
TEST(BundleReader, OpenAndCreateFailuresNameTheFileInFull) {
    TempDir dir;
    // A folder named like a bundle makes opening it as a file fail with "Is a directory".
    std::filesystem::create_directories(dir / "folder.bin");
    struct OpenCase {
        std::string file;
        std::string message;
    };
    const OpenCase opens[] = {
        {dir / "missing.bin",
         "Cannot open file \"" + dir / "missing.bin\". No such file or directory"},
        {dir / "folder.bin", "Cannot open file \"" + dir / "folder.bin\". Is a directory"},
    };
    for (const OpenCase& c : opens) {
        SCOPED_TRACE(c.file);
        TJvZlibMultiple reader;
        bool completed = false;
        reader.OnCompletedAction = [&](TJvZlibMultiple&) { completed = true; };
        try {
            reader.DecompressFile(c.file, dir / "dest/", true, false);
            ADD_FAILURE() << "no error";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // A bundle that cannot be opened never reaches OnCompletedAction.
        EXPECT_FALSE(completed);
    }

    struct CreateCase {
        const char* name;
        std::string bundle;
        bool forceDirectories;
        std::string target;  // below dest/
        std::string systemText;
    };
    // Three ways to fail: ForceDirectoriesFlag is off and docs/ is missing; the member "sub"
    // collides with the folder made below; an empty name makes the target the folder docs/ itself.
    const CreateCase creates[] = {
        {"the folder is missing", Member("docs", "a", "x"), false, "docs/a",
         "No such file or directory"},
        {"a folder has the name", Member("", "sub", "x"), true, "sub", "Is a directory"},
        {"an empty name targets the folder", Member("docs", "", "x"), true, "docs/",
         "Is a directory"},
    };
    for (const CreateCase& c : creates) {
        SCOPED_TRACE(c.name);
        TempDir out;
        std::filesystem::create_directories(out / "dest/sub");
        MemorySource source(c.bundle);
        TJvZlibMultiple reader;
        reader.ForceDirectoriesFlag = c.forceDirectories;
        try {
            // The destination has no closing slash, yet each message shows "dest/" followed by the
            // target.
            reader.DecompressStream(source, out / "dest", true, true);
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.what(),
                      "Cannot create file \"" + out / "dest/" + c.target + "\". " + c.systemText);
        }
    }
}

TEST(BundleReader, TheFirstFailureEndsTheCallAndLaterMembersAreNotWritten) {
    // Without events the files are put in place on a second thread; with one, at once. Both
    // ways must report the same failure: the earliest, whatever fails after it.
    const std::string damaged = [] {
        std::string m = Member("", "d.txt", "damaged");
        m.back() ^= 1;  // the Adler-32
        return m;
    }();
    const std::string good = Member("", "a.txt", "a");
    const std::string blocked = Member("", "sub", "x");  // a folder has its name
    struct Case {
        const char* name;
        std::string bundle;
        bool createError;  // else the data error
        std::set<std::string> listing;
    };
    // The good a.txt is always written first. Nothing after the first failure is written, not even
    // the folder "later" or "new". When the bundle opens with the damaged member, only the
    // prepared sub/ remains.
    const Case cases[] = {
        {"members after a failed create", good + blocked + Member("later", "c.txt", "c"), true,
         {"a.txt", "sub/"}},
        {"a data error after a failed create", good + blocked + damaged, true, {"a.txt", "sub/"}},
        {"a failed create after a data error", good + damaged + blocked, false, {"a.txt", "sub/"}},
        {"a member and a folder after a data error", damaged + Member("new", "a.txt", "a"), false,
         {"sub/"}},
    };
    for (const bool withEvent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withEvent ? ", with an event" : ", without"));
            TempDir dir;
            // This folder blocks every member named "sub".
            std::filesystem::create_directories(dir / "sub");
            MemorySource source(c.bundle);
            TJvZlibMultiple reader;
            // An empty handler is enough to make the reader take the event path.
            if (withEvent) reader.OnDecompressedFile = [](TJvZlibMultiple&, auto&, uint32_t) {};
            try {
                reader.DecompressStream(source, dir.Path(), true, true);
                ADD_FAILURE() << "no error";
            } catch (const EFCreateError& e) {
                EXPECT_TRUE(c.createError) << e.what();
                // Whenever a create error is the first failure, the message names sub, whatever
                // fails after it.
                EXPECT_EQ(e.what(), "Cannot create file \"" + dir / "sub\". Is a directory");
            } catch (const EJclCompressionError& e) {
                EXPECT_FALSE(c.createError) << e.what();
            }
            EXPECT_EQ(Listing(dir.Path()), c.listing);
            if (c.listing.count("a.txt")) {
                EXPECT_EQ(ReadFile(dir / "a.txt"), "a");
            }
        }
    }
}

TEST(BundleReader, FailedWriteRaisesAndKeepsTheOldFile) {
    TempDir dir;
    WriteFile(dir / "big.txt", "old");
    const std::string bundle = Member("", "big.txt", test::Text(1024 * 1024));
    MemorySource source(bundle);
    TJvZlibMultiple reader;

    // Files of this process may not grow past 64 KiB: the writes fail as on a full disk.
    struct rlimit before {};
    // The current file-size limit is saved so it can be restored after the call.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // With the default action, SIGXFSZ would kill the process once a write passes the limit.
    // Ignoring it makes the write fail with EFBIG, "File too large", instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 64 KiB is far below the 1 MiB member, so a write is sure to fail partway through.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        reader.DecompressStream(source, dir.Path(), true, true);
    } catch (const EWriteError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Cannot write file \"" + dir / "big.txt\". File too large");
    // The old content survives, and the listing shows no other file left behind by the failed
    // write.
    EXPECT_EQ(ReadFile(dir / "big.txt"), "old");
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"big.txt"});
}

}  // namespace
}  // namespace vorn
