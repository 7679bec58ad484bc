// Starts the real VORNUpdater, copied into a temporary folder, on a prepared home.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "child_process.h"
#include "ini_file.h"
#include "test_support.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::ReadFile;
using test::TempDir;
using test::WaitFor;
using test::WriteFile;

struct Updater {
    TempDir dir;
    std::string exe = dir / "app/VORNUpdater";
    std::string conf = dir / "home/.config/Trevandel/Updater.conf";
    std::string log = dir / "home/.local/state/VORN/Updater/updater.log";

    Updater() {
        fs::create_directories(dir / "app");
        fs::copy_file(VORN_UPDATER_EXE, exe);
    }
    std::map<std::string, std::string> Env() const {
        return {{"HOME", dir / "home"},
                {"XDG_CONFIG_HOME", dir / "home/.config"},
                {"XDG_CONFIG_DIRS", dir / "etc"},
                {"XDG_DATA_HOME", dir / "home/.local/share"},
                {"XDG_STATE_HOME", dir / "home/.local/state"},
                {"QT_QPA_PLATFORM", "offscreen"}};
    }
    bool LogHas(const std::string& text) const {
        return ReadFile(log).value_or("").find(text) != std::string::npos;
    }
};

TEST(Startup, ListsTheItemsThatNeedUpdatingAndMakesItsFolders) {
    Updater u;
    WriteFile(u.dir / "product/update.ini",
              "[Program]\nNeedUpdate=No\nTitle=Program\n"
              "[Help]\nNeedUpdate=Yes\nTitle=Help\n"
              "[NewFolders]\nNeedUpdate=Yes\nTitle=New Folders\n");
    WriteFile(u.dir / "product/versions.ini", "");
    WriteFile(u.conf, "[Software\\Trevandel\\Updater]\nPrgName=Atlas\nUDaterINIPath=" +
                          u.dir / "product/update.ini" +
                          "\nVersionINIPath=" + u.dir / "product/versions.ini" + "\n");
    ChildProcess p({u.exe}, u.Env());
    ASSERT_TRUE(WaitFor([&] { return u.LogHas("must be closed"); }, 20s));
    EXPECT_TRUE(u.LogHas("\tAtlas must be closed before it can be updated!\n"));
    EXPECT_EQ(IniFile(u.conf).ReadString("Software\\Trevandel\\Updater", "UpdaterPath", ""),
              u.exe);
    for (const char* folder : {"home/.local/share/VORN/Updater/Downloads",
                               "home/.local/share/VORN/Updater/Temp", "app/DownLoads", "app/Temp"}) {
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
