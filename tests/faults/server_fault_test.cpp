// Servers that misbehave while a script is fetched or while a DownLoad line fetches a file:
// the item fails with the system's words, the file being replaced stays as it was, and the
// item's version is not recorded.
#include <gtest/gtest.h>

#include "fault_fixture.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::WriteFile;

using ServerFaultTest = test::FaultRunFixture;

// Each case pairs a route of the test server with the exact status line the run must print for it,
// while `what` only labels a failing case through SCOPED_TRACE.
struct ServerCase {
    const char* what;
    const char* route;  // a path of the test server
    const char* line;   // the status line that says why
};

// All seven DownLoad lines go into one script run once, so every failure must leave the run going
// on to the next line, and it still ends with "Finished".
TEST_F(ServerFaultTest, ABrokenDownloadKeepsTheInstalledFile) {
    const ServerCase cases[] = {
        {"closes mid-body", "/length/50000/20000", "Error in Downloading File: payload.bin"},
        {"stalls mid-body", "/stall/40000", "Error in Downloading File: payload.bin"},
        {"stalls after the headers", "/stall-after-headers/40000",
         "Error in Downloading File: payload.bin"},
        {"redirects forever", "/loop", "Error in Downloading File: payload.bin"},
        {"100 MB of headers", "/huge-headers/100", "Error in Downloading File: payload.bin"},
        {"a size that is no number", "/bad-length/12abc", "Error in Downloading File: payload.bin"},
        {"a server error", "/status/500", "Error in Downloading File: payload.bin"},
    };
    std::string script;
    for (const ServerCase& c : cases) {
        // Every line writes to the same payload.bin, so a single check of its old content
        // afterwards covers all seven broken transfers.
        script += "DownLoad " + server->Url(c.route) + " %InstallPath%payload.bin\r\n";
    }
    Serve("Help", script, false);
    StartHelp({{"payload.bin", "old payload\n"}});
    // Clearing here leaves in Lines() only what the update run itself prints.
    view.Clear();
    form.UpdateBtnClick();

    // One failure line per DownLoad line, in order.
    std::vector<std::string> failures;
    // Filtering by prefix lets other status lines pass between failures, while the order must
    // still match the cases, since both follow the script's order.
    for (const std::string& line : Lines()) {
        if (line.rfind("Error in Downloading File: ", 0) == 0) failures.push_back(line);
    }
    ASSERT_EQ(failures.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(failures[i], cases[i].line);
    }
    EXPECT_EQ(ReadFile(Install("payload.bin")), "old payload\n");
    ExpectInstallFolderAsBefore();
    ExpectNothingRecorded();
    EXPECT_EQ(Lines().back(), "Finished");
}

// The route announces 100 bytes but sends more; the file keeps exactly the announced 100 and the
// item's version is recorded, so an overlong body counts as a success.
TEST_F(ServerFaultTest, ABodyLongerThanItsSizeIsCutToTheSizeAnnounced) {
    Serve("Help", "DownLoad " + server->Url("/length/100/5000") + " %InstallPath%payload.bin\n",
          false);
    StartHelp({{"payload.bin", "old payload\n"}});
    form.UpdateBtnClick();
    EXPECT_EQ(ReadFile(Install("payload.bin")), test::TestBody(100));
    EXPECT_EQ(Recorded(tHelp), std::to_string(Version("Help")));
}

// Here the script itself breaks, so each case must print exactly one error line and then
// "Finished". A size with digits in front is reported like a body that breaks off, unlike a size
// with no digits at all.
TEST_F(ServerFaultTest, AScriptThatCannotBeFetchedSkipsItsItem) {
    const ServerCase cases[] = {
        {"redirects forever", "loop", "Error in connection: Too many redirects"},
        {"100 MB of headers", "huge-headers/100", "Error in connection: Connection lost"},
        {"a size that is no number", "bad-length/abc",
         "Error in connection: Invalid reply from server"},
        {"a size with a number in front", "bad-length/12abc", "Error in getting update script."},
        {"an unknown status", "status/503", "Error in connection: Unknown Status Code"},
        {"closes mid-body", "length/50000/20000", "Error in getting update script."},
        {"stalls after the headers", "stall-after-headers/100", "Error in getting update script."},
    };
    Serve("Help", "", false);
    StartHelp();
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are set again each round, so the item fetches its script from this case's
        // route on the same server.
        form.internetPath = server->Url("/");
        form.UpdateArray[tHelp].Path = c.route;
        // The last script is rewritten before each round so that the check after the run catches
        // any overwrite by this round's failed fetch.
        WriteFile(dir / "bin/DownLoads/UpdateScript.txt", "# the last script\n");
        view.Clear();
        form.UpdateBtnClick();
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.line, "Finished"}));
        EXPECT_EQ(ReadFile(dir / "bin/DownLoads/UpdateScript.txt"), "# the last script\n");
        ExpectNothingRecorded();
    }
}

}  // namespace
}  // namespace vorn
