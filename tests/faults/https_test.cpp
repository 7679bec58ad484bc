// HTTPS: a server whose certificate nobody vouches for is refused before any byte of its
// reply is taken; the same server is used once its certificate is trusted.
#include <gtest/gtest.h>

#include "curl_http_session.h"
#include "inet_transfer.h"
#include "test_http_server.h"
#include "test_support.h"

namespace vorn {
namespace {

using test::ReadFile;
using test::TestHttpServer;

TEST(HttpsTest, OnlyATrustedCertificateIsAccepted) {
    TestHttpServer server(TestHttpServer::Scheme::Https);
    test::TempDir dir;
    const HttpLimits limits{std::chrono::seconds(5), std::chrono::seconds(5), 10};
    struct Case {
        const char* what;
        std::string caFile;
        bool accepted;
        std::string reply;
    } const cases[] = {
        {"self-signed, not trusted", "", false, "Server certificate not trusted"},
        {"trusted through the CA file", server.CertificateFile(), true,
         "Connection to Update server ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusDisplay status;
        CurlHttpSessionFactory factory(limits, c.caFile);
        InetTransfer transfer(factory, status);
        transfer.OpenSession("VORNUpdater", ProxyMode::Direct);
        const std::string target = dir / "payload.bin";
        test::WriteFile(target, "old payload\n");

        std::string reply;
        EXPECT_EQ(transfer.IsURLValid(server.Url("/body/3000"), reply), c.accepted);
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(transfer.GetInetFile(server.Url("/body/3000"), target), c.accepted);
        EXPECT_EQ(ReadFile(target), c.accepted ? test::TestBody(3000) : "old payload\n");
    }
}

}  // namespace
}  // namespace vorn
