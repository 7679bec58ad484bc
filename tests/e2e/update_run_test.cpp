// The update run from end to end: a real HTTP server on 127.0.0.1 serving scripts and
// bundles, the real file operations, launcher and event loop, and TMainForm1.
#include <gtest/gtest.h>

#include "update_run_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;
using test::kVersionsBefore;
using UpdateRunTest = test::UpdateRunFixture;

TEST_F(UpdateRunTest, EveryItemSucceedsAndAllFiveVersionsAreRecorded) {
    // Each item gets the full script. Version(section) is 10 plus the name's length, so Program
    // records 17 and NewFolders records 20.
    for (const char* section : SectionTitles) ServeFull(section);
    Start({"Program", "Help", "TemplDB", "OtherFiles", "NewFolders"});
    form.UpdateBtnClick();

    for (int item = tPrg; item <= tNewFolders; ++item) {
        SCOPED_TRACE(SectionTitles[item]);
        const std::string section = SectionTitles[item];
        EXPECT_EQ(Recorded(item), std::to_string(Version(section)));
        const std::string folder = dir / ("install/" + section + "/");
        EXPECT_EQ(ReadFile(folder + section + ".txt"), section + " payload\n");
        EXPECT_TRUE(fs::exists(folder + "backup/" + section + ".txt"));
        // setup.sh appends to setup.log in its working directory, so exactly one "ran" in the
        // item's own folder shows RunPrg ran once, there.
        EXPECT_EQ(ReadFile(folder + "setup.log"), "ran\n");  // run in its own folder
        // The script's DeleteFile must leave no bundle in bin/DownLoads.
        EXPECT_FALSE(fs::exists(dir / ("bin/DownLoads/" + section + ".bin")));
        EXPECT_TRUE(HasLine("Downloading Script for: " + section + " title"));
    }
    // The rest of the installed-versions file is as it was.
    const std::string versions = Versions();
    // rfind at position 0 is a prefix test. PRGV changes from 1 to 17, the [Other] section stays,
    // and the other items' keys may follow.
    EXPECT_EQ(versions.rfind("; installed versions\n[Program]\nPRGV=17\n[Other]\nKeep=me\n", 0), 0u)
        << versions;
    EXPECT_EQ(Lines().front(), "Downloading Script for: Program title");
    EXPECT_EQ(Lines().back(), "Finished");
    EXPECT_EQ(status.Activity(), "Done");
    EXPECT_EQ(status.Bar(Element::JvXPProgressBar2).Position(), 100);
    const ProgressBar& transfer = status.Bar(Element::JvXPProgressBar1);
    // The transfer bar ends full from the last fetch, and the update list selects index 4, the
    // last item.
    EXPECT_EQ(transfer.Position(), transfer.Max());  // the last fetch, complete
    EXPECT_EQ(status.UpdateLB().selected, 4);
    EXPECT_EQ(status.Panel(0), "NewFolders title");
    EXPECT_EQ(status.Panel(1), "Connection Status: Connection to Update server ready");
    EXPECT_TRUE(ReadFile(dir / "bin/DownLoads/UpdateScript.txt"));  // the last script stays
    EXPECT_FALSE(form.Transfer().SessionOpen());
    EXPECT_FALSE(status.RunInProgress());

    // A second run probes and fetches the same items again; the copies now replace files,
    // which the user is asked about.
    services.questions.answers.assign(5, Answer::Yes);
    form.UpdateBtnClick();
    EXPECT_EQ(services.questions.asked.size(), 5u);
    EXPECT_EQ(Lines().back(), "Finished");
    EXPECT_EQ(ReadFile(dir / "install/Help/setup.log"), "ran\nran\n");
}

// CopyFile fails on a missing source, yet the third line still runs. The item's version is not
// written and the versions file stays byte-identical.
TEST_F(UpdateRunTest, AFailedCommandKeepsTheVersionButTheScriptGoesOn) {
    Serve("Help",
          "CreateFolder %InstallPath%first\n"
          "CopyFile %InstallPath%missing.txt %InstallPath%first\\\n"
          "CreateFolder %InstallPath%third\n",
          false);
    Start({"Help"});
    form.UpdateBtnClick();
    EXPECT_TRUE(fs::is_directory(dir / "install/Help/third"));
    EXPECT_EQ(Recorded(tHelp), "-");
    EXPECT_TRUE(HasLine("Error Copying file: missing.txt"));
    EXPECT_EQ(Versions(), kVersionsBefore);
    EXPECT_EQ(Lines().back(), "Finished");
}

TEST_F(UpdateRunTest, AMissingScriptSkipsItsItemAndTheNextOneRuns) {
    ServeFull("TemplDB");
    // Program's script is not served, so its recorded version stays at the initial 1 while
    // TemplDB, the next item, is recorded.
    Start({"Program", "TemplDB"});  // Program's script is not on the server
    view.Clear();
    form.UpdateBtnClick();
    EXPECT_EQ(Lines().front(), "Error in connection: Update file can not be found");
    EXPECT_EQ(Recorded(tPrg), "1");
    EXPECT_EQ(Recorded(tTemplDB), std::to_string(Version("TemplDB")));
    EXPECT_EQ(status.UpdateLB().selected, 1);
    EXPECT_EQ(status.Panel(0), "TemplDB title");
}

TEST_F(UpdateRunTest, ADamagedBundleFailsUnZipAndTheItemIsNotRecorded) {
    ServeFull("OtherFiles");
    std::string bundle = *ReadFile(site + "OtherFiles/OtherFiles.bin");
    // Flipping one bit near the bundle's end makes UnZip fail, so nothing is extracted and nothing
    // is recorded.
    bundle[bundle.size() - 2] ^= 0x40;  // inside the Adler-32
    WriteFile(site + "OtherFiles/OtherFiles.bin", bundle);
    Start({"OtherFiles"});
    form.UpdateBtnClick();
    EXPECT_TRUE(HasLine("Can NOT Extract Update Files"));
    EXPECT_FALSE(fs::exists(dir / "install/OtherFiles/OtherFiles.txt"));
    EXPECT_EQ(Recorded(tOtherFiles), "-");
}

TEST_F(UpdateRunTest, ScriptsWithoutCommandsAreRecordedAsDone) {
    std::string comments;
    // 70,000 lines ending in a lone carriage return exceed 65,535. The script list must still hold
    // all of them, and a script of only comments counts as done, as an empty one does.
    for (int i = 0; i < 70000; ++i) comments += "# more lines than a 16-bit count holds\r";
    Serve("Help", "", false);
    Serve("NewFolders", comments, false);
    Start({"Help", "NewFolders"});
    form.UpdateBtnClick();
    EXPECT_EQ(Recorded(tHelp), std::to_string(Version("Help")));
    EXPECT_EQ(Recorded(tNewFolders), std::to_string(Version("NewFolders")));
    EXPECT_EQ(form.UpdateScriptLB.size(), 70000u);
    EXPECT_EQ(status.Activity(), "Done");
}

TEST_F(UpdateRunTest, WithNothingToUpdateTheBarStillStepsToTheEnd) {
    Start({});
    view.Clear();
    form.UpdateBtnClick();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Finished"});
    std::vector<int32_t> steps;
    for (const auto& e : view.Events()) {
        // Every immediate redraw of bar 2 counts as one step: one reset plus one step for each of
        // the five items makes six.
        if (e.redrawNow && e.element == Element::JvXPProgressBar2) steps.push_back(0);
    }
    EXPECT_EQ(steps.size(), 6u);  // reset, then one step per item
    EXPECT_EQ(status.Bar(Element::JvXPProgressBar2).Position(), 100);
}

// A DownLoad into a folder that does not exist throws VornError out of UpdateBtnClick. Help is
// never reached, yet the run flag is cleared and the session is closed.
TEST_F(UpdateRunTest, AnErrorEndsTheRunWithoutRecordingAnything) {
    Serve("Program", "DownLoad %RemotePath%Program.bin %InstallPath%no\\such\\folder\\x.bin\n");
    ServeFull("Help");
    Start({"Program", "Help"});
    EXPECT_THROW(form.UpdateBtnClick(), VornError);
    EXPECT_EQ(Recorded(tPrg), "1");
    EXPECT_EQ(Recorded(tHelp), "-");  // not reached
    EXPECT_NE(Lines().back(), "Finished");
    EXPECT_FALSE(status.RunInProgress());
    EXPECT_FALSE(form.Transfer().SessionOpen());
}

TEST_F(UpdateRunTest, UpdateDoesNothingWhileARunIsInProgress) {
    ServeFull("Help");
    Start({"Help"});
    // While the run flag is set, UpdateBtnClick returns without running. Clearing the flag lets
    // the next click record Help.
    status.SetRunInProgress(true);
    form.UpdateBtnClick();
    EXPECT_EQ(Recorded(tHelp), "-");
    status.SetRunInProgress(false);
    form.UpdateBtnClick();
    EXPECT_EQ(Recorded(tHelp), std::to_string(Version("Help")));
}

}  // namespace
}  // namespace vorn
