/*
 * Tests of FormShow, run after FormCreate on a FormFixture. FormShow reads every item section of
 * the update list into UpdateArray, filling in "None" or 0 for missing keys. It then lists the
 * titles of the items that need an update in the update list box, in item order, and adds status
 * lines about the updater's version file and the program that must be closed. Start runs the steps
 * in the order they need: write the configuration, then FormCreate, then FormShow.
 */
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace vorn {
namespace {

using test::FormFixture;
using test::WriteFile;

struct FormShowTest : ::testing::Test, FormFixture {
    void Start(const std::string& updateList) {
        WriteConfiguration(updateList);
        form.FormCreate();
        form.FormShow();
    }
};

TEST_F(FormShowTest, ListsTheTitlesOfTheItemsThatNeedUpdatingInItemOrder) {
    settings.values["PrgName"] = "Atlas";
    Start(
        "[NewFolders]\nNeedUpdate=yes\nTitle=New Folders\n"
        "[Help]\nPath=Help/UpdateScript.txt\nlocalpath=/opt/atlas/help/atlas.chm\n"
        "NeedUpdate=Yes\nTitle=Help\nVersion=7\n"
        "[Program]\nNeedUpdate=No\nTitle=Program\nVersion=3\n");
    // Help comes before New Folders even though NewFolders is first in the file: the list follows
    // item order, not file order.
    EXPECT_EQ(status.UpdateLB().lines, (std::vector<std::string>{"Help", "New Folders"}));
    EXPECT_EQ(status.StatusLB().lines,
              (std::vector<std::string>{
                  "Error -- Updater program version file could not be found!",
                  "Atlas must be closed before it can be updated!"}));
    // Panel 1 is set once an update list has been read.
    EXPECT_EQ(status.Panel(1), "Connection Status: Not Connected");

    const UpdateSections& help = form.UpdateArray[tHelp];
    EXPECT_EQ(help.Path, "Help/UpdateScript.txt");
    EXPECT_EQ(help.LocalPath, "/opt/atlas/help/atlas.chm");
    EXPECT_TRUE(help.NeedUpDate);
    EXPECT_EQ(help.Version, 7);
    // Every key is read for every item, with the defaults where missing.
    const UpdateSections& prg = form.UpdateArray[tPrg];
    EXPECT_FALSE(prg.NeedUpDate);
    EXPECT_EQ(prg.Version, 3);
    EXPECT_EQ(prg.Path, "None");
    const UpdateSections& other = form.UpdateArray[tOtherFiles];
    EXPECT_EQ(other.Title, "None");
    EXPECT_EQ(other.LocalPath, "None");
    EXPECT_EQ(other.Version, 0);
}

TEST_F(FormShowTest, ReadsNeedUpdateAndVersionByTheirRules) {
    struct Case {
        const char* needUpdate;
        const char* version;
        bool expectNeed;
        int32_t expectVersion;
    };
    // Only a case-insensitive "yes" means an update is needed, and a leading space is allowed.
    // Version accepts hex written with 0x or $ and negative numbers. Text that is not a number, a
    // missing key and 2147483648, just past the int32 range, all give 0.
    const Case cases[] = {
        {"Yes", "0x1F", true, 31}, {"YES", "$1F", true, 31}, {"yes", "abc", true, 0},
        {"Y", "12", false, 12},    {"true", "-3", false, -3}, {"1", nullptr, false, 0},
        {"", "2147483648", false, 0}, {" Yes", "7", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needUpdate);
        FormFixture f;
        std::string list = "[TemplDB]\nNeedUpdate=" + std::string(c.needUpdate) + "\n";
        if (c.version) list += "Version=" + std::string(c.version) + "\n";
        f.WriteConfiguration(list);
        f.form.FormCreate();
        f.form.FormShow();
        EXPECT_EQ(f.form.UpdateArray[tTemplDB].NeedUpDate, c.expectNeed);
        EXPECT_EQ(f.form.UpdateArray[tTemplDB].Version, c.expectVersion);
        // Exactly one title is listed when the item needs an update, and none otherwise.
        EXPECT_EQ(f.status.UpdateLB().lines.size(), c.expectNeed ? 1u : 0u);
    }
}

TEST_F(FormShowTest, AnItemWithoutTitleIsListedAsNone) {
    Start("[OtherFiles]\nNeedUpdate=Yes\n");
    EXPECT_EQ(status.UpdateLB().lines, std::vector<std::string>{"None"});
    EXPECT_EQ(status.StatusLB().lines.back(), "None must be closed before it can be updated!");
}

// No configuration is written, so FormCreate cannot find the update list. FormShow then reads no
// item and adds only the version-file error, and panel 1 stays empty.
TEST_F(FormShowTest, WithoutAnUpdateListNothingIsRead) {
    form.FormCreate();
    form.FormShow();
    EXPECT_TRUE(status.UpdateLB().lines.empty());
    EXPECT_EQ(status.StatusLB().lines,
              (std::vector<std::string>{
                  "Update file cannot be found!  Update program can not continue.",
                  "Error -- Updater program version file could not be found!"}));
    EXPECT_EQ(status.Panel(1), "");
}

}  // namespace
}  // namespace vorn
