/*
 * Tests SearchDefaultVars, which turns an argument of the form "%Name%rest" into that variable's
 * value followed by the trimmed rest. Only an argument whose very first character is "%" is
 * expanded; anything else comes back unchanged. Only the first variable is replaced, and an
 * unknown or unclosed name yields "". PersonalPath comes from the folders object, and every other
 * variable comes from the PathValues passed in.
 */
#include "path_variables.h"

#include <gtest/gtest.h>

#include <string>

#include "fixed_folders.h"

namespace vorn {
namespace {

using test::FixedFolders;

// The test at the end relies on the second value being InstallPath.
PathValues SampleValues() {
    return {"http://updates.example.com/atlas/Help/",
            "/opt/atlas/help/",
            "/opt/vorn/DownLoads/",
            "/opt/vorn/Temp/",
            "/data/VORN/Updater/Downloads/",
            "/data/VORN/Updater/Temp/"};
}

TEST(SearchDefaultVars, WorkedExamples) {
    const PathValues values = SampleValues();
    FixedFolders folders;
    const std::string temp = values.TempPath;
    struct Case {
        std::string argument;
        std::string expected;
    };
    // Blanks after the opening "%" are skipped, but a blank before the closing "%" is not, so
    // "%TempPath %" is unknown. Names are case sensitive. Only one variable is replaced, so a
    // second one stays in as text.
    const Case cases[] = {
        {"%TempPath%", temp},
        {"%TempPath%Logs\\a.txt", temp + "Logs\\a.txt"},
        {"%TempPath% a.txt", temp + "a.txt"},
        {"% TempPath%a.txt", temp + "a.txt"},
        {"%TempPath %a.txt", ""},
        {"%temppath%a.txt", ""},
        {"%TempPath", ""},
        {"%%a.txt", ""},
        {"C:\\Data\\%TempPath%a.txt", "C:\\Data\\%TempPath%a.txt"},
        {"%TempPath%%InstallPath%", temp + "%InstallPath%"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(SearchDefaultVars(c.argument, values, folders), c.expected);
    }
}

TEST(SearchDefaultVars, EveryVariableAndItsValue) {
    const PathValues values = SampleValues();
    FixedFolders folders;
    struct Case {
        std::string argument;
        std::string expected;
    };
    const Case cases[] = {
        {"%RemotePath%Help.bin", values.RemotePath + "Help.bin"},
        {"%InstallPath%My Tools\\Setup.exe", values.InstallPath + "My Tools\\Setup.exe"},
        {"%DownLoadsPath%Data.zip", values.DownLoadsPath + "Data.zip"},
        {"%TempPath%x", values.TempPath + "x"},
        {"%PersonalPath%Letters\\", folders.personal + "Letters\\"},
        {"%AppDataDown%a", values.AppDataDown + "a"},
        {"%AppDataTemp%a", values.AppDataTemp + "a"},
        {"%\t TempPath%\t a b \r", values.TempPath + "a b"},  // blanks are codes 0 to 32
        {"%", ""},
        {"%NoSuchPath%a", ""},
        {"%%", ""},
        {"50%TempPath%", "50%TempPath%"},
        {" %TempPath%a", " %TempPath%a"},  // the "%" must come first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(SearchDefaultVars(c.argument, values, folders), c.expected);
    }
}

// Nothing is cached between calls: a changed InstallPath shows up at once, and every PersonalPath
// expansion asks the folders object again, which the lookup counter confirms.
TEST(SearchDefaultVars, ValuesAreReadAtEachExpansionAndInsertedUnchanged) {
    PathValues values = SampleValues();
    FixedFolders folders;
    EXPECT_EQ(SearchDefaultVars("%InstallPath%a", values, folders), "/opt/atlas/help/a");
    values.InstallPath = "/opt/atlas/templates/";  // the next item's values
    EXPECT_EQ(SearchDefaultVars("%InstallPath%a", values, folders), "/opt/atlas/templates/a");

    folders.personal = "/home/other/Docs/";
    const int before = folders.personalLookups;
    EXPECT_EQ(SearchDefaultVars("%PersonalPath%a", values, folders), "/home/other/Docs/a");
    EXPECT_EQ(folders.personalLookups, before + 1);

    // Neither trimmed nor cut to 255 characters.
    values.TempPath = " /long/" + std::string(400, 't') + "/ ";
    EXPECT_EQ(SearchDefaultVars("%TempPath%a.txt", values, folders), values.TempPath + "a.txt");
}

}  // namespace
}  // namespace vorn
