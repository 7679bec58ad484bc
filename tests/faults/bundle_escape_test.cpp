// Bundles whose members try to leave the UnZip line's folder, through the whole update run:
// the unpack stops at that member, nothing appears outside the folder, and the item's
// version is not recorded.
#include <gtest/gtest.h>

#include "fault_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::WriteFile;

using BundleEscapeTest = test::FaultRunFixture;

TEST_F(BundleEscapeTest, AMemberLeavingTheFolderStopsTheUnpack) {
    const std::string outside = dir / "outside/";
    struct Case {
        const char* what;
        std::string folder;
        std::string name;
    } const cases[] = {
        {"a parent folder", "..\\", "escape.txt"},
        {"a parent in the name", "", "..\\escape.txt"},
        {"a parent in the name, forward", "", "../escape.txt"},
        {"parents under a folder", "docs\\..\\..\\..\\", "escape.txt"},
        {"an absolute folder", outside, "escape.txt"},
        {"an absolute folder, Windows style", "\\" + outside.substr(1), "escape.txt"},
        {"an absolute name", "", outside + "escape.txt"},
    };
    std::string script;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string bundle = "b" + std::to_string(i) + ".bin";
        WriteFile(site + "Help/" + bundle, test::Member("", "first.txt", "first\n") +
                                               test::Member(cases[i].folder, cases[i].name, "out\n"));
        script += "DownLoad %RemotePath%" + bundle + " %DownLoadsPath%" + bundle + "\r\n" +
                  "UnZip %DownLoadsPath%" + bundle + " %InstallPath%unpacked\\\r\n";
    }
    Serve("Help", script, false);
    fs::create_directories(outside);
    StartHelp();
    form.UpdateBtnClick();

    // What each UnZip line said after "Extracting files".
    std::vector<std::string> outcomes;
    for (size_t i = 0; i + 1 < Lines().size(); ++i) {
        if (Lines()[i] == "Extracting files") outcomes.push_back(Lines()[i + 1]);
    }
    ASSERT_EQ(outcomes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(outcomes[i], "Can NOT Extract Update Files");
    }
    EXPECT_TRUE(FindNamed("escape.txt").empty());
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(ReadFile(Install("unpacked/first.txt")), "first\n");  // the member before stays
    ExpectNothingRecorded();
    EXPECT_EQ(Lines().back(), "Finished");
}

}  // namespace
}  // namespace vorn
