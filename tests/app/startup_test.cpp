// Starts the real VORNUpdater, copied into a temporary folder, on a prepared home.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "child_process.h"
#include "ini_file.h"
#include "test_support.h"
#include "updater_harness.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::Updater;
using test::WaitFor;

// Runs a copy of the updater as a child process on a private home and judges it only by its log
// and the files it leaves. With a product configured, it must name the program to close, record
// its own path and create its download and temp folders. Without an update list, it must report
// that and create nothing. Each test then sends SIGTERM and expects the child to exit within ten
// seconds.
TEST(Startup, ListsTheItemsThatNeedUpdatingAndMakesItsFolders) {
    Updater u;
    u.WriteProduct();
    ChildProcess p({u.exe}, u.Env());
    // The child runs on its own, so this waits up to 20 seconds for the log line before anything
    // else is checked; ASSERT stops the test there if the line never appears.
    ASSERT_TRUE(WaitFor([&] { return u.LogHas("must be closed"); }, 20s));
    EXPECT_TRUE(u.LogHas("\tAtlas must be closed before it can be updated!\n"));
    EXPECT_EQ(IniFile(u.conf).ReadString("Software\\Trevandel\\Updater", "UpdaterPath", ""), u.exe);
    for (const char* folder :
         {"home/.local/share/VORN/Updater/Downloads", "home/.local/share/VORN/Updater/Temp",
          "app/DownLoads", "app/Temp"}) {
        EXPECT_TRUE(fs::is_directory(u.dir / folder)) << folder;
    }
    p.Kill(SIGTERM);
    EXPECT_TRUE(p.Wait(10s));
}

TEST(Startup, WithoutAnUpdateListReportsItAndCreatesNoFolder) {
    Updater u;
    ChildProcess p({u.exe}, u.Env());
    ASSERT_TRUE(WaitFor([&] { return u.LogHas("Update file cannot be found!"); }, 20s));
    EXPECT_TRUE(u.LogHas("\tUpdate file cannot be found!  Update program can not continue.\n"));
    EXPECT_FALSE(fs::exists(u.dir / "home/.local/share/VORN"));
    EXPECT_FALSE(fs::exists(u.dir / "app/DownLoads"));
    EXPECT_FALSE(fs::exists(u.conf));
    p.Kill(SIGTERM);
    EXPECT_TRUE(p.Wait(10s));
}

}  // namespace
}  // namespace vorn
