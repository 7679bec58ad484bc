// The probe and the fetch against a real HTTP server on 127.0.0.1.
#include "inet_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "curl_http_session.h"
#include "progress_recorder.h"
#include "test_http_server.h"
#include "test_support.h"
#include "vorn_error.h"

namespace vorn {
namespace {

// Passed to the session factory, so every session made in this suite runs under these same limits.
const HttpLimits kTestLimits{std::chrono::seconds(5), std::chrono::seconds(1), 10};

// Members are built in declaration order, and that order is needed: the transfer takes the factory
// and the status display, the recorder takes the status display and the transfer's progress, and
// the target path takes the temporary folder. Each test gets a fresh set, while the server is
// shared by the whole suite.
struct InetTransferTest : ::testing::Test {
    static inline std::unique_ptr<test::TestHttpServer> server;
    // One server is started before the first test of the suite and stopped after the last, so all
    // cases reuse its port.
    static void SetUpTestSuite() { server = std::make_unique<test::TestHttpServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    test::TempDir dir;
    StatusDisplay status;
    CurlHttpSessionFactory factory{kTestLimits};
    InetTransfer transfer{factory, status};
    // The recorder makes itself the status display's view, so every redraw of the status bar
    // during a fetch appends the byte count shown at that moment.
    test::ProgressRecorder recorder{status, transfer.Progress()};
    const std::string target = dir / "target.bin";

    // Each test starts with a session already open with this agent name and no proxy; the last
    // test finds that agent name among the headers the fetch sends.
    InetTransferTest() { transfer.OpenSession("VORNUpdater", ProxyMode::Direct); }

    static std::string Url(const std::string& path) { return server->Url(path); }
    // Points at a port from test::ClosedPort, which the probe and fetch cases expect to fail with
    // "Could not connect to server".
    static std::string ClosedPortUrl() {
        return "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/body/10";
    }

    // Lists every entry name in the temporary folder, so a test can prove that a fetch left
    // nothing beside the target, such as a partial download.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// The status code alone decides the answer; 403 has no text of its own and gets the catch-all
// reply. Redirects are followed to their final status, and the endless loop ends with "Too many
// redirects".
TEST_F(InetTransferTest, ProbeTurnsTheStatusIntoAnAnswerAndAReply) {
    struct Case {
        std::string url;
        bool valid;
        const char* reply;
    };
    const Case cases[] = {
        {Url("/status/200"), true, "Connection to Update server ready"},
        {Url("/status/401"), false, "Not authorised. Assume page exists,\rbut can not check it."},
        {Url("/status/403"), false, "Unknown Status Code"},
        {Url("/status/404"), false, "Update file can not be found"},
        {Url("/status/500"), false, "Internal server error."},
        {Url("/redirect/3/status/200"), true, "Connection to Update server ready"},
        {Url("/redirect/1/status/404"), false, "Update file can not be found"},
        {Url("/loop"), false, "Too many redirects"},
        // The probe needs the headers only, not a body that never comes.
        {Url("/stall/100000"), true, "Connection to Update server ready"},
        {ClosedPortUrl(), false, "Could not connect to server"},
        {"ftp://127.0.0.1/file", false, "Invalid address"},
        {"http://", false, "Invalid address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Seeded with text, so a case passes only if IsURLValid writes its own reply on success
        // and on failure alike.
        std::string reply = "earlier reply";
        EXPECT_EQ(transfer.IsURLValid(c.url, reply), c.valid);
        EXPECT_EQ(reply, c.reply);
    }
}

TEST_F(InetTransferTest, FetchReplacesTheTargetOnlyWithACompleteBody) {
    // 3 × 1024³ = 3,221,225,472 is above the 32-bit signed maximum, so the declared total must
    // pass through as a 64-bit count.
    const int64_t threeGiB = 3LL * 1024 * 1024 * 1024;
    struct Case {
        std::string url;
        bool result;
        std::optional<std::string> body;  // nullopt: the old file stays
        std::vector<int64_t> reports;     // the total, then each report
    };
    // A known length is recorded first, while chunked and no-length bodies begin with 0. The
    // listed reports climb in 1024-byte steps: /body/2500 gives 1024, 2048, 2500 and then 2500
    // again. A body shorter than its declared length, or one that stalls, fails, and its reports
    // stop at the last step reached.
    const Case cases[] = {
        {Url("/body/2500"), true, test::TestBody(2500), {2500, 1024, 2048, 2500, 2500}},
        {Url("/body/0"), true, "", {0, 0}},
        {Url("/status/200"), true, "status 200\n", {11, 11, 11}},  // shorter than the old file
        {Url("/status/203"), true, "status 203\n", {11, 11, 11}},
        {Url("/chunked/3000"), true, test::TestBody(3000), {0, 1024, 2048, 3000, 3000}},
        {Url("/no-length/1500"), true, test::TestBody(1500), {0, 1024, 1500, 1500}},
        {Url("/redirect/2/body/100"), true, test::TestBody(100), {100, 100, 100}},
        {Url("/status/401"), false, std::nullopt, {}},
        {Url("/status/403"), false, std::nullopt, {}},
        {Url("/status/404"), false, std::nullopt, {}},
        {Url("/status/500"), false, std::nullopt, {}},
        {Url("/loop"), false, std::nullopt, {}},
        {Url("/length/2000/1000"), false, std::nullopt, {2000}},
        {Url("/length/" + std::to_string(threeGiB) + "/0"), false, std::nullopt, {threeGiB}},
        {Url("/stall/4000"), false, std::nullopt, {4000, 1024}},
        {ClosedPortUrl(), false, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Rewritten before every case, so each failure case can check that exactly these old
        // contents survived and each success case that the whole file was replaced.
        test::WriteFile(target, "old contents of the target");
        recorder.Clear();
        EXPECT_EQ(transfer.GetInetFile(c.url, target), c.result);
        EXPECT_EQ(test::ReadFile(target), c.body.value_or("old contents of the target"));
        // Exactly one entry must remain after every case, success or failure, so a fetch may leave
        // no temporary file behind.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"target.bin"});
        EXPECT_EQ(recorder.Reports(), c.reports);
    }
}

// The folder is made first because a fetch does not create folders. The backslash in the target
// path must still reach the file sub/new.bin.
TEST_F(InetTransferTest, FetchCreatesAMissingTargetAndTakesBackslashPaths) {
    std::filesystem::create_directory(dir / "sub");
    EXPECT_TRUE(transfer.GetInetFile(Url("/body/5000"), dir.Path() + "sub\\new.bin"));
    EXPECT_EQ(test::ReadFile(dir / "sub/new.bin"), test::TestBody(5000));
}

// The failure is thrown as a VornError rather than returned as false. Its text names the path and
// the system's reason, and the folder stays empty.
TEST_F(InetTransferTest, FetchIntoAMissingFolderRaisesTheFileErrorAndCreatesNothing) {
    const std::string path = dir / "missing/file.bin";
    try {
        transfer.GetInetFile(Url("/body/10"), path);
        // Reached only if GetInetFile returns instead of throwing.
        ADD_FAILURE() << "no error raised";
    } catch (const VornError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + path + "\". No such file or directory");
    }
    EXPECT_TRUE(FolderContents().empty());
}

TEST_F(InetTransferTest, OnlyTheFetchAsksCachesToPassTheRequestOn) {
    std::string reply;
    EXPECT_TRUE(transfer.IsURLValid(Url("/no-pragma"), reply));
    EXPECT_FALSE(transfer.GetInetFile(Url("/no-pragma"), target));
    ASSERT_TRUE(transfer.GetInetFile(Url("/headers"), target));
    const std::string headers = test::ReadFile(target).value();
    EXPECT_NE(headers.find("Pragma: no-cache"), std::string::npos) << headers;
    EXPECT_NE(headers.find("User-Agent: VORNUpdater"), std::string::npos) << headers;
}

}  // namespace
}  // namespace vorn
