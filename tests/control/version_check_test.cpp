// The updater's version check against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ini_file.h"
#include "test_http_server.h"

namespace vorn {
namespace {

using test::FormFixture;
using test::ReadFile;
using test::TestHttpServer;
using test::WriteFile;

// Per-case harness around the suite's shared server. The published copy and the installed copy
// carry different InternetPathUpdateUpdater addresses (new.example and old.example), so each
// assertion can tell which file a value came from.
struct VersionCheck : FormFixture {
    TestHttpServer& server;
    std::string local = dir / "bin/Version.ini";

    explicit VersionCheck(TestHttpServer& s) : server(s) {}

    // `extra` goes after the InternetPath line, so a case can add keys to the server's copy.
    void Publish(const std::string& updater, const std::string& extra = "") {
        WriteFile(server.FilesDir() + "updater/Version.ini",
                  "[Program]\nUpdater=" + updater +
                      "\nInternetPathUpdateUpdater=http://new.example/get\n"
                      "InternetPath=http://updates.example/atlas/\n" + extra);
    }
    // `path` is what the form probes for the published file. It can be a served URL, a dead port
    // or a bare word.
    void Install(const std::string& updater, const std::string& path) {
        WriteFile(local, "[Program]\nupdater=" + updater + "\nPath=" + path +
                             "\nInternetPathUpdateUpdater=http://old.example/get\n");
    }
    std::vector<std::string> Lines() const { return status.StatusLB().lines; }
    // FormCreate has to come before FormShow. "Atlas" is the program name that the closing status
    // line quotes.
    void Show() {
        WriteConfiguration("[Help]\nNeedUpdate=Yes\nTitle=Help\n");
        settings.values["PrgName"] = "Atlas";
        form.FormCreate();
        form.FormShow();
    }
};

// One server serves the whole suite and is deleted only after its last test. Each case's
// VersionCheck holds a reference to it.
struct VersionCheckTest : ::testing::Test {
    static inline TestHttpServer* server = nullptr;
    static void SetUpTestSuite() { server = new TestHttpServer(); }
    static void TearDownTestSuite() { delete server; }
};

TEST_F(VersionCheckTest, ComparesTheLow16BitsOfInstalledAndPublished) {
    struct Case {
        const char* installed;
        const char* published;
        bool newer;
        const char* storedAfter;  // "updater" in the local file afterwards
    };
    // Only the low 16 bits are compared, so 65536 reads as 0, which is not newer than 65535, and
    // -1 reads as 65535, which equals 65535. "$10" is 16 and "0x11" is 17, so that case is newer.
    // When the published copy is newer, the installed number is kept and written in decimal, so
    // "$10" becomes "16". Otherwise the published text is stored as it is, as "junk" and "65536"
    // show.
    const Case cases[] = {
        {"3", "4", true, "3"},
        {"4", "4", false, "4"},
        {"5", "3", false, "3"},
        {"65535", "65536", false, "65536"},  // 65,536 counts as 0
        {"-1", "65535", false, "65535"},     // -1 counts as 65,535
        {"$10", "0x11", true, "16"},         // written back as the 16-bit number
        {"2", "junk", false, "junk"},
    };
    // Each case builds a fresh VersionCheck, so files and status lines do not carry over between
    // cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " -> " + c.published);
        VersionCheck v(*server);
        v.Publish(c.published);
        v.Install(c.installed, server->Url("/files/updater/Version.ini"));
        v.Show();
        std::vector<std::string> expected = {"Downloaded  Updater Version Information"};
        if (c.newer) {
            expected.insert(expected.end(),
                            {"There is a newer version of Updater available,",
                             "Download from: http://new.example/get",
                             "Click link at bottom of window.  Updater must be Closed before updating"});
        } else {
            expected.push_back("Updater program is up to date.");
        }
        expected.push_back("Atlas must be closed before it can be updated!");
        EXPECT_EQ(v.Lines(), expected);
        EXPECT_EQ(v.status.UpdateNoticeVisible(), c.newer);
        // The link still comes from the installed copy's address, even though the file afterwards
        // holds the published new.example address.
        EXPECT_EQ(v.status.WebSiteLink(), "http://old.example/get");  // the local file's
        EXPECT_EQ(v.form.internetPath, "http://updates.example/atlas/");
        IniFile after(v.local);
        EXPECT_EQ(after.ReadString("Program", "Updater", ""), c.storedAfter);
        EXPECT_EQ(after.ReadString("Program", "InternetPathUpdateUpdater", ""),
                  "http://new.example/get");
        // After the check the panels name the check, the connection reads Not Connected and no
        // transfer session is left open.
        EXPECT_EQ(v.status.Panel(0), "Updater Check");
        EXPECT_EQ(v.status.Panel(1), "Connection Status: Not Connected");
        EXPECT_FALSE(v.form.Transfer().SessionOpen());
    }
}

// The probe fails four ways: a missing file, a 500 reply, a port nothing listens on, and the bare
// word "None".
TEST_F(VersionCheckTest, AFailedProbeLeavesTheLocalFileAndNoServerAddress) {
    struct Case {
        std::string path;
        std::string reply;
    };
    const Case cases[] = {
        {server->Url("/files/updater/Missing.ini"), "Update file can not be found"},
        {server->Url("/status/500"), "Internal server error."},
        {"http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/Version.ini",
         "Could not connect to server"},
        {"None", "Could not resolve host"},  // a missing "Path" is probed as "None"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VersionCheck v(*server);
        v.Install("3", c.path);
        // This snapshot proves that the failed probe left the installed file byte-for-byte
        // unchanged.
        const auto before = ReadFile(v.local);
        v.Show();
        EXPECT_EQ(v.Lines(), (std::vector<std::string>{
                                 "Error in connection: " + c.reply,
                                 "Atlas must be closed before it can be updated!"}));
        EXPECT_EQ(ReadFile(v.local), before);
        EXPECT_EQ(v.form.internetPath, "");
        EXPECT_EQ(v.status.WebSiteLink(), "http://old.example/get");
        EXPECT_FALSE(v.status.UpdateNoticeVisible());
        EXPECT_EQ(v.status.Panel(1), "Connection Status: Not Connected");
    }
}

// The fetched body has no InternetPath key, so the base address becomes "None". The installed file
// is overwritten with that body even though it is not a version file.
TEST_F(VersionCheckTest, AServerCopyWithoutBaseAddressGivesNone) {
    VersionCheck v(*server);
    WriteFile(server->FilesDir() + "updater/Bare.ini", "<html>not a version file</html>\n");
    v.Install("1", server->Url("/files/updater/Bare.ini"));
    v.Show();
    EXPECT_EQ(v.form.internetPath, "None");
    EXPECT_EQ(v.Lines()[1], "Updater program is up to date.");
    EXPECT_EQ(ReadFile(v.local), "<html>not a version file</html>\n");  // replaced as fetched
}

TEST_F(VersionCheckTest, ResetsBothBarsAndRedrawsTheListAtTheStart) {
    VersionCheck v(*server);
    v.Publish("1");
    v.Install("1", server->Url("/files/updater/Version.ini"));
    // Bar 2 starts at 60 so that its reset to 0 can be seen.
    v.status.SetProgressPosition(Element::JvXPProgressBar2, 60);
    v.Show();
    const auto redraws = v.view.Redraws();
    ASSERT_GE(redraws.size(), 3u);
    // The first three redraws are bar 2, then bar 1, then the status list.
    EXPECT_EQ(std::vector<Element>(redraws.begin(), redraws.begin() + 3),
              (std::vector<Element>{Element::JvXPProgressBar2, Element::JvXPProgressBar1,
                                    Element::StatusLB}));
    EXPECT_EQ(v.status.Bar(Element::JvXPProgressBar2).Position(), 0);
    EXPECT_EQ(v.status.Bar(Element::JvXPProgressBar1).Position(), 0);
}

}  // namespace
}  // namespace vorn
