// The updater killed (SIGKILL) at random moments while it unpacks a bundle over installed
// files and while it writes the installed-versions file: afterwards every file is whole,
// either the old or the new one.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <random>
#include <regex>
#include <thread>

#include "bundle_test_util.h"
#include "child_process.h"
#include "test_support.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

constexpr int kRounds = 40;

// Starts the worker, waits until it has finished one round, lets it go on for a random
// while and kills it.
void KillMidway(const std::vector<std::string>& args, const std::string& ready, std::mt19937& random) {
    fs::remove(ready);
    std::vector<std::string> argv{FAULT_WORKER_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    test::ChildProcess worker(argv);
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(ready); }, std::chrono::seconds(20)));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    worker.Kill(SIGKILL);
    ASSERT_EQ(worker.Wait(std::chrono::seconds(10)), -SIGKILL);
}

// Names in `folder` other than hidden temporaries a killed writer may leave where the file
// system cannot make unnamed files; those never take a target's name.
std::set<std::string> VisibleNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.rfind(".vorn-", 0) != 0) names.insert(name);
    }
    return names;
}

TEST(KilledWriterTest, AnUnpackKilledMidwayLeavesEveryFileOldOrNew) {
    test::TempDir dir;
    // Two releases of the same files, of different sizes, large enough that a kill often
    // lands inside a file.
    const std::vector<std::string> names{"a.txt", "b.dat", "c.txt"};
    auto release = [&](char mark, size_t size) {
        std::map<std::string, std::string> files;
        std::string bundle;
        for (const std::string& name : names) {
            files[name] = std::string(1, mark) + name + test::Noise(size, mark);
            bundle += test::Member("docs\\", name, files[name]);
        }
        return std::pair{files, bundle};
    };
    const auto [oldFiles, oldBundle] = release('A', 700 * 1024);
    const auto [newFiles, newBundle] = release('B', 500 * 1024);
    WriteFile(dir / "old.bin", oldBundle);
    WriteFile(dir / "new.bin", newBundle);
    fs::create_directories(dir / "install");

    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        KillMidway({"unzip", dir / "ready", dir / "old.bin", dir / "new.bin", dir / "install"},
                   dir / "ready", random);
        std::set<std::string> expected(names.begin(), names.end());
        expected.insert("docs");  // the members' folder, made whatever RelativePaths is
        ASSERT_EQ(VisibleNames(dir / "install"), expected);
        for (const std::string& name : names) {
            const auto content = ReadFile(dir / ("install/" + name));
            ASSERT_TRUE(content == oldFiles.at(name) || content == newFiles.at(name))
                << name << " is neither release: " << (content ? content->size() : 0) << " bytes";
        }
    }
}

TEST(KilledWriterTest, AVersionsFileKilledMidWriteIsWhole) {
    test::TempDir dir;
    const std::string before = "; installed versions\r\n[Program]\r\nPRGV=1\r\n[Other]\r\nKeep=me\r\n";
    const std::regex whole("; installed versions\r\n\\[Program\\]\r\nPRGV=1\r\n\\[Other\\]\r\n"
                           "Keep=me\r\n\\[Help\\]\r\nHelp=[1-9][0-9]*\r\n");
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        WriteFile(dir / "versions.ini", before);
        KillMidway({"ini", dir / "ready", dir / "versions.ini"}, dir / "ready", random);
        const std::string content = ReadFile(dir / "versions.ini").value_or("(missing)");
        ASSERT_TRUE(std::regex_match(content, whole)) << content;
        ASSERT_EQ(VisibleNames(dir.Path()), (std::set<std::string>{"ready", "versions.ini"}))
            << "a stray file beside the versions file";
    }
}

}  // namespace
}  // namespace vorn
