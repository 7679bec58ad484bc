// InetTransfer over a scripted transport: how it slices a body into progress reports, how it
// handles sessions, and answers the network cannot easily be made to give.
#include <gtest/gtest.h>

#include <filesystem>

#include "inet_transfer.h"
#include "progress_recorder.h"
#include "test_http_server.h"
#include "test_support.h"

namespace vorn {
namespace {

// What the next request answers.
struct Script {
    // Anything but None makes OpenUrl fail with this error and no request.
    HttpError openError = HttpError::None;
    int status = 200;
    // nullopt means the answer has no Content-Length.
    std::optional<int64_t> length;
    std::vector<std::string> chunks;
    bool breaksOff = false;  // the body fails after the chunks instead of ending
};

class ScriptedRequest : public HttpRequest {
public:
    explicit ScriptedRequest(Script script) : script_(std::move(script)) {}
    int Status() const override { return script_.status; }
    std::optional<int64_t> ContentLength() const override { return script_.length; }
    HttpError Error() const override { return error_; }
    // Returns at most n bytes and never crosses a chunk boundary, so chunks {1, 1023} read with a
    // large n come as 1, then 1023. At the end it returns 0, or with breaksOff it returns nullopt
    // and sets ConnectionLost.
    std::optional<size_t> Read(char* buffer, size_t n) override {
        if (next_ == script_.chunks.size()) {
            if (!script_.breaksOff) return 0;
            error_ = HttpError::ConnectionLost;
            return std::nullopt;
        }
        const std::string& chunk = script_.chunks[next_];
        const size_t count = std::min(n, chunk.size() - offset_);
        chunk.copy(buffer, count, offset_);
        offset_ += count;
        if (offset_ == chunk.size()) ++next_, offset_ = 0;
        return count;
    }

private:
    Script script_;
    size_t next_ = 0, offset_ = 0;
    HttpError error_ = HttpError::None;
};

// Hands out sessions that answer with the current next script. live counts open sessions, mostLive
// the peak, and agent the last agent string.
struct ScriptedFactory : HttpSessionFactory {
    Script next;
    int live = 0;
    int mostLive = 0;
    std::string agent;

    struct Session : HttpSession {
        ScriptedFactory& factory;
        explicit Session(ScriptedFactory& f) : factory(f) {
            factory.mostLive = std::max(factory.mostLive, ++factory.live);
        }
        ~Session() override { --factory.live; }
        HttpOpenResult OpenUrl(const std::string&, const HttpRequestOptions&) override {
            if (factory.next.openError != HttpError::None) return {nullptr, factory.next.openError};
            // The request copies next, so a later change to next does not reach a request already
            // open.
            return {std::make_unique<ScriptedRequest>(factory.next), HttpError::None};
        }
    };

    std::unique_ptr<HttpSession> Open(const std::string& a, ProxyMode) override {
        agent = a;
        return std::make_unique<Session>(*this);
    }
};

struct ScriptedTransferTest : ::testing::Test {
    test::TempDir dir;
    StatusDisplay status;
    ScriptedFactory factory;
    InetTransfer transfer{factory, status};
    // Records the transfer's progress reports so they can be compared with each case.
    test::ProgressRecorder recorder{status, transfer.Progress()};
    // Filled with known text first, so a failed download can be seen to leave it untouched.
    const std::string target = dir / "file.bin";

    ScriptedTransferTest() { test::WriteFile(target, "old contents"); }

    // Lists the names in the test folder, to catch any file a transfer leaves beside the target.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// For 2500 bytes the reports are 1024 and 2048 for whole pieces, 2500 for the rest, and 2500 again
// at the end, whatever the chunk sizes. 2048 bytes give 1024, 2048, 2048, and an empty body gives
// a single 0.
TEST_F(ScriptedTransferTest, ReportsOncePerPieceOf1024BytesWhateverChunksArrive) {
    struct Case {
        const char* name;
        std::vector<size_t> chunkSizes;
        std::vector<int64_t> reports;  // the total first, then each report
    };
    const std::vector<int64_t> of2500 = {2500, 1024, 2048, 2500, 2500};
    const Case cases[] = {
        {"one chunk", {2500}, of2500},
        {"uneven chunks", {1, 1023, 1476}, of2500},
        {"small chunks", std::vector<size_t>(25, 100), of2500},
        {"whole pieces first", {2048, 452}, of2500},
        {"whole pieces only", {2048}, {2048, 1024, 2048, 2048}},
        {"empty body", {}, {0, 0}},
    };
    // One session serves all cases; each case only replaces the script.
    transfer.OpenSession("agent", ProxyMode::Direct);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body;
        factory.next = Script{};
        for (size_t size : c.chunkSizes) {
            factory.next.chunks.push_back(test::TestBody(size));
            body += factory.next.chunks.back();
        }
        // The announced length matches the body, so each case is a complete download.
        factory.next.length = static_cast<int64_t>(body.size());
        recorder.Clear();
        EXPECT_TRUE(transfer.GetInetFile("http://x/f", target));
        EXPECT_EQ(recorder.Reports(), c.reports);
        EXPECT_EQ(test::ReadFile(target), body);
    }
}

TEST_F(ScriptedTransferTest, BodyThatEndsShortOrBreaksOffLeavesTheTargetAsItWas) {
    struct Case {
        const char* name;
        Script script;
    };
    const Case cases[] = {
        {"fewer bytes than announced", {.length = 3000, .chunks = {std::string(2500, 'x')}}},
        {"read fails", {.length = 3000, .chunks = {std::string(1500, 'x')}, .breaksOff = true}},
        {"read fails, length unknown",
         {.length = std::nullopt, .chunks = {std::string(10, 'x')}, .breaksOff = true}},
    };
    transfer.OpenSession("agent", ProxyMode::Direct);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        factory.next = c.script;
        EXPECT_FALSE(transfer.GetInetFile("http://x/f", target));
        EXPECT_EQ(test::ReadFile(target), "old contents");
        // Only file.bin remains: no partial or temporary file is left in the folder.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"file.bin"});
    }
}

TEST_F(ScriptedTransferTest, OpeningASessionReleasesTheEarlierOne) {
    EXPECT_FALSE(transfer.SessionOpen());
    transfer.CloseSession();  // nothing open: nothing happens
    transfer.OpenSession("VORNUpdater", ProxyMode::System);
    transfer.OpenSession("VORNUpdater", ProxyMode::Direct);
    EXPECT_TRUE(transfer.SessionOpen());
    EXPECT_EQ(factory.live, 1);
    // A peak of 1 shows the first session was released before the second was made.
    EXPECT_EQ(factory.mostLive, 1);
    EXPECT_EQ(factory.agent, "VORNUpdater");
    transfer.CloseSession();
    EXPECT_FALSE(transfer.SessionOpen());
    EXPECT_EQ(factory.live, 0);
}

TEST_F(ScriptedTransferTest, WithoutASessionNothingIsOpened) {
    std::string reply = "earlier reply";
    EXPECT_FALSE(transfer.IsURLValid("http://x/f", reply));
    // The earlier reply text is replaced.
    EXPECT_EQ(reply, "Not connected");
    EXPECT_FALSE(transfer.GetInetFile("http://x/f", target));
    EXPECT_EQ(test::ReadFile(target), "old contents");
    // No request was made, so no progress was reported.
    EXPECT_TRUE(recorder.Reports().empty());
}

TEST_F(ScriptedTransferTest, ReplyWithoutAStatusIsNoConnection) {
    transfer.OpenSession("agent", ProxyMode::Direct);
    // A status of 0 is taken as no reply at all.
    factory.next.status = 0;
    std::string reply;
    EXPECT_FALSE(transfer.IsURLValid("http://x/f", reply));
    EXPECT_EQ(reply, "No internet connection.");
}

}  // namespace
}  // namespace vorn
