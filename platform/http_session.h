#pragma once
// The HTTP client the transfer works through: a session opened with an agent name and a proxy
// choice, in which one GET at a time is sent and its body pulled chunk by chunk.
//
//   auto session = factory.Open("VORNUpdater", ProxyMode::System);
//   HttpOpenResult opened = session->OpenUrl(url, {.pragmaNoCache = true});
//   if (!opened.request) ...            // opened.error says why
//   while (auto n = opened.request->Read(buf, sizeof buf); n && *n > 0) ...
//
// Only core types cross this interface, so a platform can put any client behind it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vorn {

// Direct: no proxy at all, whatever the environment says. System: the proxies the user's
// environment names (http_proxy, https_proxy, no_proxy).
enum class ProxyMode { Direct, System };

// What the client gives up on. A test may shorten them.
struct HttpLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(30);  // connection and TLS handshake
    std::chrono::milliseconds stall = std::chrono::seconds(60);    // connected, but no byte comes
    int maxRedirects = 10;
};

// Why a URL could not be opened or a body broke off.
enum class HttpError {
    None,
    BadUrl,               // malformed, or a scheme other than http and https
    CannotResolveHost,
    CannotResolveProxy,
    CannotConnect,        // refused or unreachable, server or proxy
    TimedOut,             // the connect limit or the stall limit
    CertificateUntrusted,
    SecureChannelFailed,  // TLS failed for another reason
    TooManyRedirects,
    BadReply,             // the server's answer is not valid HTTP (headers included)
    ConnectionLost,       // closed or reset before the reply was complete
    Other,
};

// One GET whose final response headers have arrived (redirects already followed).
// Closing it (destroying it) drops the transfer wherever it stands.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    // The final response's status code, e.g. 200; 0 when the reply carried none.
    virtual int Status() const = 0;

    // The final response's Content-Length; nullopt when it sent none (e.g. a chunked body).
    virtual std::optional<int64_t> ContentLength() const = 0;

    // Waits until body bytes are there and moves up to `n` of them (at least one) into
    // `buffer`; returns 0 once the whole body has arrived. Returns nullopt when the body
    // broke off (closed early, fewer bytes than announced, stall limit, read error); Error()
    // then says why, and every later Read returns nullopt too.
    virtual std::optional<size_t> Read(char* buffer, size_t n) = 0;

    virtual HttpError Error() const = 0;
};

struct HttpRequestOptions {
    bool pragmaNoCache = false;  // send "Pragma: no-cache" so caches on the way pass it on
};

struct HttpOpenResult {
    std::unique_ptr<HttpRequest> request;  // null when the URL could not be opened
    HttpError error = HttpError::None;     // why, when `request` is null
};

class HttpSession {
public:
    virtual ~HttpSession() = default;

    // Sends a GET for `url` and waits for the final response's headers. A request may live
    // longer than its session.
    virtual HttpOpenResult OpenUrl(const std::string& url, const HttpRequestOptions& options) = 0;
};

class HttpSessionFactory {
public:
    virtual ~HttpSessionFactory() = default;

    // A session whose requests carry `agent` as their User-Agent. Never fails: a client that
    // cannot work reports it through each request's HttpError.
    virtual std::unique_ptr<HttpSession> Open(const std::string& agent, ProxyMode proxy) = 0;
};

}  // namespace vorn
