/*
 * Tests of TMainForm1::FormCreate on a FormFixture, whose settings, folders and status view are
 * all in memory or under a temporary folder. A missing update list file stops start-up with a
 * status line and a panel text, and leaves updating disabled. Otherwise FormCreate makes four
 * working folders and stores their paths, writes "UpdaterPath" to the settings and builds the
 * caption from "PrgName". A folder that cannot be made, or a settings store that refuses writes,
 * raises VornError before the caption is set or updating is enabled. FormDestroy is checked to
 * release both ini readers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "form_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::FormFixture;
using test::WriteFile;

struct FormCreateTest : ::testing::Test, FormFixture {
    // Returns a copy of the status list box lines that FormCreate wrote.
    std::vector<std::string> Lines() const { return status.StatusLB().lines; }
};

TEST_F(FormCreateTest, WithoutAnUpdateListFileNothingIsCreated) {
    // This line from before is gone afterwards, so FormCreate clears the status list before
    // reporting.
    status.AddToStatusLB("left from before");
    form.FormCreate();  // no "UDaterINIPath": looks for a file named "None"
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Update file cannot be found!  Update program can not continue."});
    EXPECT_EQ(status.Panel(0), "Can not find Update file");
    EXPECT_FALSE(status.UpdateEnabled());
    // With no "UDaterINIPath" setting, the path falls back to "None".
    EXPECT_EQ(form.UpDaterINIPath, "None");
    EXPECT_FALSE(fs::exists(dir / "data/VORN"));
    EXPECT_FALSE(fs::exists(dir / "bin/DownLoads"));
    EXPECT_EQ(settings.values.count("UpdaterPath"), 0u);
    EXPECT_EQ(status.Caption(), "MainForm1");
    EXPECT_FALSE(form.UpDatePrgIniFile);
    EXPECT_FALSE(form.VersionIniFile);
}

TEST_F(FormCreateTest, MakesTheWorkingFoldersWritesUpdaterPathAndSetsTheCaption) {
    WriteConfiguration("[Help]\nNeedUpdate=Yes\n");
    // Only the missing levels below data/VORN are made; a folder that already exists causes no
    // error.
    fs::create_directories(dir / "data/VORN");  // only the missing levels are made
    form.FormCreate();
    for (const char* folder : {"data/VORN/Updater/Downloads", "data/VORN/Updater/Temp",
                               "bin/DownLoads", "bin/Temp"}) {
        EXPECT_TRUE(fs::is_directory(dir / folder)) << folder;
    }
    EXPECT_EQ(form.Paths.AppDataDown, dir / "data/VORN/Updater/Downloads/");
    EXPECT_EQ(form.Paths.AppDataTemp, dir / "data/VORN/Updater/Temp/");
    EXPECT_EQ(form.Paths.DownLoadsPath, dir / "bin/DownLoads/");
    EXPECT_EQ(form.Paths.TempPath, dir / "bin/Temp/");
    // "UpdaterPath" is the executable path that the fixture sets in `folders.exe`.
    EXPECT_EQ(settings.values["UpdaterPath"], dir / "bin/VORNUpdater");
    // "PrgName" is not set, so the caption shows "None"; the version part is fixed at 1.5.
    EXPECT_EQ(status.Caption(), "None Program Update. Update Program Version: 1.5");
    EXPECT_TRUE(form.UpDatePrgIniFile);
    EXPECT_TRUE(form.VersionIniFile);
    EXPECT_TRUE(status.UpdateEnabled());
    EXPECT_TRUE(Lines().empty());

    // A second start finds every folder and creates nothing, but still writes "UpdaterPath".
    settings.values.erase("UpdaterPath");
    settings.values["PrgName"] = "Atlas";
    form.FormCreate();
    EXPECT_EQ(settings.values["UpdaterPath"], dir / "bin/VORNUpdater");
    EXPECT_EQ(status.Caption(), "Atlas Program Update. Update Program Version: 1.5");
}

// The versions file is only checked after the folders and the caption, so both are already in
// place when its error is reported.
TEST_F(FormCreateTest, AMissingVersionsFileIsReportedAfterEverythingElse) {
    WriteConfiguration("");
    fs::remove(dir / "product/versions.ini");
    form.FormCreate();
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Version.Ini file cannot be found!  Update program can not continue."});
    EXPECT_EQ(status.Panel(0), "Can not find Version.ini file");
    EXPECT_FALSE(status.UpdateEnabled());
    EXPECT_TRUE(fs::is_directory(dir / "bin/Temp"));
    EXPECT_NE(status.Caption(), "MainForm1");
}

TEST_F(FormCreateTest, AFolderThatCannotBeMadeRaisesItsTextAndStopsStartUp) {
    struct Case {
        const char* blocker;  // a file where the folder should be
        std::string error;
    };
    const std::string data = dir / "data/";
    // The expected text has a space after the colon for the first three folders and none for the
    // last three.
    const Case cases[] = {
        {"data/VORN", "Cannot create: " + data + "VORN/"},
        {"data/VORN/Updater", "Cannot create: " + data + "VORN/Updater/"},
        {"data/VORN/Updater/Downloads", "Cannot create: " + data + "VORN/Updater/Downloads/"},
        {"data/VORN/Updater/Temp", "Cannot create:" + data + "VORN/Updater/Temp/"},
        {"bin/DownLoads", "Cannot create:" + dir / "bin/DownLoads/"},
        {"bin/Temp", "Cannot create:" + dir / "bin/Temp/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocker);
        // Each case needs a blocker in place before FormCreate, so it builds a fresh fixture with
        // its own temporary folder.
        FormFixture f;
        f.WriteConfiguration("");
        WriteFile(f.dir / c.blocker, "blocker");
        try {
            f.form.FormCreate();
            ADD_FAILURE() << "no error";
        } catch (const VornError& e) {
            std::string expected = c.error;
            // The expected path was built from the outer fixture's folder, so that prefix is
            // swapped for this fixture's folder.
            expected.replace(expected.find(dir.Path()), dir.Path().size(), f.dir.Path());
            EXPECT_EQ(std::string(e.what()), expected);
        }
        EXPECT_FALSE(f.status.UpdateEnabled());  // a run would have nowhere to work
        EXPECT_EQ(f.settings.values.count("UpdaterPath"), 0u);
        EXPECT_EQ(f.status.Caption(), "MainForm1");
        EXPECT_FALSE(f.form.VersionIniFile);
    }
}

// The paths are assigned in order. DownLoadsPath is already set even though its folder failed,
// while TempPath and PrgName, which come later, stay empty.
TEST_F(FormCreateTest, FailureAtTheFifthFolderLeavesTheEarlierPathsSet) {
    WriteConfiguration("");
    WriteFile(dir / "bin/DownLoads", "blocker");
    EXPECT_THROW(form.FormCreate(), VornError);
    EXPECT_EQ(form.Paths.AppDataDown, dir / "data/VORN/Updater/Downloads/");
    EXPECT_EQ(form.Paths.AppDataTemp, dir / "data/VORN/Updater/Temp/");
    EXPECT_EQ(form.Paths.DownLoadsPath, dir / "bin/DownLoads/");
    EXPECT_EQ(form.Paths.TempPath, "");
    EXPECT_EQ(form.PrgName, "");
}

TEST_F(FormCreateTest, AnUnwritableSettingsStoreStopsStartUp) {
    WriteConfiguration("");
    // Setting `writeError` makes every write to the settings fail with this text.
    settings.writeError = "Unable to create key '/etc/x'";
    EXPECT_THROW(form.FormCreate(), VornError);
    EXPECT_FALSE(status.UpdateEnabled());
    EXPECT_EQ(status.Caption(), "MainForm1");
    // The folders are made before "UpdaterPath" is written, so they exist even though start-up
    // failed.
    EXPECT_TRUE(fs::is_directory(dir / "bin/Temp"));
}

TEST_F(FormCreateTest, FormDestroyReleasesTheReaders) {
    WriteConfiguration("");
    form.FormCreate();
    form.FormDestroy();
    EXPECT_FALSE(form.UpDatePrgIniFile);
    EXPECT_FALSE(form.VersionIniFile);
}

}  // namespace
}  // namespace vorn
