#pragma once
// The HTTP session on libcurl.
//
// Requests are GETs over http or https only; redirects are followed (at most
// HttpLimits::maxRedirects, and only to http or https); HTTPS certificates and host names are
// verified. ProxyMode::Direct uses no proxy at all; ProxyMode::System lets libcurl take the
// proxies from the environment (http_proxy, https_proxy, all_proxy, no_proxy). A request that
// gets no connection within HttpLimits::connect, or no byte for HttpLimits::stall, fails with
// HttpError::TimedOut.
//
// A session keeps its connections open for the next request to the same server; a request
// holds what it needs of its session, so either may be released first.
#include <string>

#include "http_session.h"

namespace vorn {

class CurlHttpSessionFactory : public HttpSessionFactory {
public:
    // `caFile`: a file of trusted certificates to use instead of the system's (for tests);
    // empty for the system's.
    explicit CurlHttpSessionFactory(HttpLimits limits = {}, std::string caFile = {});

    std::unique_ptr<HttpSession> Open(const std::string& agent, ProxyMode proxy) override;

private:
    HttpLimits limits_;
    std::string caFile_;
};

}  // namespace vorn
