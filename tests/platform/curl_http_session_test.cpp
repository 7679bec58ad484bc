// The libcurl session against a real HTTP(S) server on 127.0.0.1.
#include "curl_http_session.h"

#include <gtest/gtest.h>

#include "test_http_server.h"
#include "test_support.h"

namespace vorn {
namespace {

using test::TestHttpServer;

// Shared by the fixture's factory and by the two factories of the certificate test.
const HttpLimits kTestLimits{std::chrono::seconds(5), std::chrono::seconds(1), 10};

// One server serves the whole suite, started once and destroyed after the last test. Each test
// gets a fresh factory and a Direct session, so proxy variables in the environment do not reach
// these cases.
struct CurlSessionTest : ::testing::Test {
    static inline std::unique_ptr<TestHttpServer> server;
    static void SetUpTestSuite() { server = std::make_unique<TestHttpServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    CurlHttpSessionFactory factory{kTestLimits};
    // Members are built in declaration order, so the factory above exists before this session is
    // opened from it.
    std::unique_ptr<HttpSession> session = factory.Open("agent", ProxyMode::Direct);

    static std::string Url(const std::string& path) { return server->Url(path); }
    static std::string ClosedPortUrl(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + path;
    }
};

// Reads the body in pieces of `piece` bytes: the bytes, and the error that ended it.
std::pair<std::string, HttpError> ReadAll(HttpRequest& request, size_t piece) {
    // Read gives nullopt on failure and 0 at the end of the body. For example, /length/2000/1000
    // read in 1024-byte pieces yields 1000 bytes, then nullopt, and Error() is ConnectionLost.
    std::string body, buffer(piece, '\0');
    while (const std::optional<size_t> n = request.Read(buffer.data(), piece)) {
        if (*n == 0) return {body, HttpError::None};
        body.append(buffer.data(), *n);
    }
    return {body, request.Error()};
}

TEST_F(CurlSessionTest, UrlThatCannotBeOpenedSaysWhy) {
    struct Case {
        std::string url;
        HttpError error;
    };
    const Case cases[] = {
        {ClosedPortUrl("/status/200"), HttpError::CannotConnect},
        {Url("/loop"), HttpError::TooManyRedirects},
        {Url("/silent"), HttpError::TimedOut},
        {Url("/bad-length/abc"), HttpError::BadReply},
        {"http://", HttpError::BadUrl},
        {"file:///etc/passwd", HttpError::BadUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpOpenResult opened = session->OpenUrl(c.url, {});
        EXPECT_EQ(opened.request, nullptr);
        EXPECT_EQ(opened.error, c.error);
    }
}

// Opening succeeds with status 200 even when the body later breaks. ContentLength is nullopt for
// chunked and unannounced sizes, and the 3 GiB case needs a length beyond 32 bits to survive
// intact.
TEST_F(CurlSessionTest, BodyArrivesWholeOrEndsInAnError) {
    const int64_t threeGiB = 3LL * 1024 * 1024 * 1024;
    struct Case {
        std::string path;
        std::optional<int64_t> length;
        size_t received;
        HttpError error;
    };
    const Case cases[] = {
        {"/body/2500", 2500, 2500, HttpError::None},
        {"/body/0", 0, 0, HttpError::None},
        {"/redirect/2/body/700", 700, 700, HttpError::None},
        {"/chunked/3000", std::nullopt, 3000, HttpError::None},
        {"/no-length/1500", std::nullopt, 1500, HttpError::None},
        {"/length/2000/1000", 2000, 1000, HttpError::ConnectionLost},
        {"/length/" + std::to_string(threeGiB) + "/10", threeGiB, 10, HttpError::ConnectionLost},
        {"/stall/4000", 4000, 2000, HttpError::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpOpenResult opened = session->OpenUrl(Url(c.path), {});
        ASSERT_NE(opened.request, nullptr);
        EXPECT_EQ(opened.request->Status(), 200);
        EXPECT_EQ(opened.request->ContentLength(), c.length);
        const auto [body, error] = ReadAll(*opened.request, 1024);
        EXPECT_EQ(body, test::TestBody(c.received));
        EXPECT_EQ(error, c.error);
        // After a failure, a further Read must keep reporting failure, never data or a clean end.
        if (error != HttpError::None) {
            char byte;
            EXPECT_EQ(opened.request->Read(&byte, 1), std::nullopt) << "a failure must stay";
        }
    }
}

// A reader much slower than the network: the transfer pauses and resumes, nothing is lost.
TEST_F(CurlSessionTest, SmallReadsOfALargeBodyLoseNothing) {
    const HttpOpenResult opened = session->OpenUrl(Url("/body/3000000"), {});
    ASSERT_NE(opened.request, nullptr);
    const auto [body, error] = ReadAll(*opened.request, 1000);
    EXPECT_EQ(error, HttpError::None);
    // EXPECT_TRUE instead of EXPECT_EQ keeps a mismatch from printing two 3 MB strings.
    EXPECT_TRUE(body == test::TestBody(3000000));
}

// The session is destroyed before the first Read, yet the request still delivers the whole body.
TEST_F(CurlSessionTest, RequestOutlivesItsSession) {
    HttpOpenResult opened = session->OpenUrl(Url("/body/100000"), {});
    session.reset();
    ASSERT_NE(opened.request, nullptr);
    EXPECT_EQ(ReadAll(*opened.request, 4096).first, test::TestBody(100000));
}

TEST_F(CurlSessionTest, DirectIgnoresTheEnvironmentsProxyAndSystemUsesIt) {
    test::ScopedEnv proxy("http_proxy", Url(""));
    test::ScopedEnv noProxy("no_proxy", std::nullopt);
    test::ScopedEnv noProxyUpper("NO_PROXY", std::nullopt);
    // Only the proxy (the test server) can answer for a port where nothing listens.
    const std::string url = ClosedPortUrl("/status/200");

    // Direct mode tries the closed port itself and is refused; System mode goes through the proxy,
    // which answers 200.
    EXPECT_EQ(factory.Open("agent", ProxyMode::Direct)->OpenUrl(url, {}).error,
              HttpError::CannotConnect);
    const HttpOpenResult viaProxy = factory.Open("agent", ProxyMode::System)->OpenUrl(url, {});
    ASSERT_NE(viaProxy.request, nullptr);
    EXPECT_EQ(viaProxy.request->Status(), 200);
}

// A factory with no CA file rejects the test server's self-signed certificate at open, and one
// given the server's certificate file reads the body.
TEST(CurlSessionTls, CertificateIsVerified) {
    TestHttpServer server(TestHttpServer::Scheme::Https);
    const std::string url = server.Url("/body/5");

    CurlHttpSessionFactory systemTrust(kTestLimits);
    EXPECT_EQ(systemTrust.Open("agent", ProxyMode::Direct)->OpenUrl(url, {}).error,
              HttpError::CertificateUntrusted);

    CurlHttpSessionFactory testTrust(kTestLimits, server.CertificateFile());
    const HttpOpenResult opened = testTrust.Open("agent", ProxyMode::Direct)->OpenUrl(url, {});
    ASSERT_NE(opened.request, nullptr);
    EXPECT_EQ(ReadAll(*opened.request, 1024).first, test::TestBody(5));
}

}  // namespace
}  // namespace vorn
