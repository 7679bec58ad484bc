/*
 * Tests XdgSettingsStore, XdgSystemFolders and FileLog against a home folder inside a TempDir.
 * TempHome points HOME and XDG_CONFIG_DIRS there and leaves the other XDG variables unset, so the
 * defaults under HOME apply. The store reads a key from the user's file first, then from each
 * XDG_CONFIG_DIRS folder in order, and then falls back to the default; writes go to the user's
 * file. The log stamps each line and starts a ".1" file once it passes one mebibyte.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "file_log.h"
#include "test_support.h"
#include "vorn_error.h"
#include "xdg_settings_store.h"
#include "xdg_system_folders.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFile;

// Points HOME and the XDG variables at a temporary folder.
struct TempHome {
    TempDir dir;
    ScopedEnv home{"HOME", dir.Path() + "home"};
    // std::nullopt leaves the variable unset, so paths must come from the defaults under HOME.
    ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv configDirs{"XDG_CONFIG_DIRS", dir.Path() + "etc1:" + dir.Path() + "etc2"};
    ScopedEnv data{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv state{"XDG_STATE_HOME", std::nullopt};
};

TEST(XdgSettingsStore, UserFileFirstThenSystemFoldersThenDefault) {
    TempHome t;
    WriteFile(t.dir / "etc2/Trevandel/Updater.conf",
              "[Software\\Trevandel\\Updater]\nPrgName=System Product\nVersionINIPath=/v2\n");
    WriteFile(t.dir / "etc1/Trevandel/Updater.conf",
              "[Software\\Trevandel\\Updater]\nVersionINIPath=/v1\n");
    XdgSettingsStore store;
    EXPECT_EQ(store.ReadString("PrgName", "None"), "System Product");
    // etc1 comes first in XDG_CONFIG_DIRS, so its /v1 wins over etc2's /v2. PrgName is found only
    // in etc2.
    EXPECT_EQ(store.ReadString("VersionINIPath", "None"), "/v1");
    EXPECT_EQ(store.ReadString("UDaterINIPath", "None"), "None");

    store.WriteString("PrgName", "User Product");  // creates ~/.config/Trevandel/
    // The key is looked up regardless of letter case.
    EXPECT_EQ(store.ReadString("prgname", "None"), "User Product");
    EXPECT_EQ(ReadFile(t.dir / "home/.config/Trevandel/Updater.conf"),
              "[Software\\Trevandel\\Updater]\nPrgName=User Product\n");
}

TEST(XdgSettingsStore, WriteFailuresUseTheSystemTexts) {
    TempHome t;
    // A file at ~/.config makes creating the Trevandel folder fail, which gives the "create key"
    // message.
    WriteFile(t.dir / "home/.config", "a file where the config folder should be");
    XdgSettingsStore store;
    const std::string file = t.dir / "home/.config/Trevandel/Updater.conf";
    try {
        store.WriteString("UpdaterPath", "/x");
        FAIL();
    } catch (const VornError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create key '" + file + "'");
    }
    std::filesystem::remove(t.dir / "home/.config");
    // A folder at the file's path makes opening it fail, which gives the "open key ... for write"
    // message.
    std::filesystem::create_directories(file);  // a folder where the file should be
    try {
        store.WriteString("UpdaterPath", "/x");
        FAIL();
    } catch (const VornError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to open key \"HKEY_LOCAL_MACHINE\\" + file + "\" for write");
    }
}

TEST(XdgSystemFolders, FollowTheXdgVariables) {
    TempHome t;
    XdgSystemFolders folders;
    EXPECT_EQ(folders.AppDataFolder(), t.dir / "home/.local/share/");
    EXPECT_EQ(folders.PersonalFolder(), t.dir / "home/");
    WriteFile(t.dir / "home/.config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The folder comes from user-dirs.dirs with $HOME expanded. It is read on this call, although
    // the file was written after the object was built.
    EXPECT_EQ(folders.PersonalFolder(), t.dir / "home/Dokumente/");
    {
        ScopedEnv data("XDG_DATA_HOME", t.dir / "data");
        EXPECT_EQ(folders.AppDataFolder(), t.dir / "data/");
    }
    EXPECT_EQ(folders.ExecutablePath().back() != '/', true);
    EXPECT_TRUE(std::filesystem::is_regular_file(folders.ExecutablePath()));
}

TEST(FileLog, StampsEachLineAndRotatesAtOneMebibyte) {
    TempHome t;
    FileLog log(FileLog::DefaultPath());
    EXPECT_EQ(log.Path(), t.dir / "home/.local/state/VORN/Updater/updater.log");
    log.Write("first line");
    const std::string text = ReadFile(log.Path()).value_or("");
    // The line is a 19-character stamp in the YYYY-MM-DD HH:MM:SS pattern, then a tab, the 10
    // characters of text and a newline: 19 + 1 + 10 + 1 = 31.
    ASSERT_EQ(text.size(), 20u + 10u + 1u);
    EXPECT_EQ(text.substr(4, 1) + text.substr(7, 1) + text.substr(10, 1) + text.substr(13, 1), "-- :");
    EXPECT_EQ(text.substr(19), "\tfirst line\n");

    const std::string big(4096, 'x');
    // 300 × 4096 = 1,228,800 bytes, which is more than the 1,048,576 bytes of a mebibyte, so at
    // least one rotation must happen.
    for (int i = 0; i < 300; ++i) log.Write(big);
    EXPECT_TRUE(ReadFile(log.Path() + ".1"));
    EXPECT_LT(ReadFile(log.Path())->size(), 1024u * 1024u);
}

TEST(FileLog, AnUnwritableLogIsIgnored) {
    TempDir dir;
    WriteFile(dir / "blocker", "x");
    // blocker is a file, so the log's folder can never be created.
    FileLog log(dir / "blocker/sub/updater.log");
    log.Write("lost");  // must not throw
}

}  // namespace
}  // namespace vorn
