/*
 * Builds HTTP sessions on libcurl. The factory runs libcurl's process-wide set-up when it is
 * constructed, and each session it opens keeps one multi handle and fixed request settings.
 * OpenUrl makes a CurlRequest that shares that multi handle and hands it out only once Open
 * succeeds; otherwise the request is dropped and only the error is returned.
 */
#include "curl_http_session.h"

#include <mutex>

#include "curl_request.h"

namespace vorn {

void EnsureCurlGlobalInit() {
    static std::once_flag once;
    // std::call_once lets repeated or concurrent callers share a single curl_global_init.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

class CurlHttpSession final : public HttpSession {
public:
    explicit CurlHttpSession(CurlRequestSettings settings)
        : settings_(std::move(settings)), multi_(curl_multi_init(), CurlMultiDeleter{}) {}

    HttpOpenResult OpenUrl(const std::string& url, const HttpRequestOptions& options) override {
        // The request holds its own reference to the multi handle, so it stays usable after the
        // session is released.
        auto request = std::make_unique<CurlRequest>(multi_, settings_);
        const HttpError error = request->Open(url, options);
        if (error != HttpError::None) return {nullptr, error};
        return {std::move(request), HttpError::None};
    }

private:
    CurlRequestSettings settings_;
    CurlMulti multi_;  // its connection cache serves the session's requests one after another
};

}  // namespace

CurlHttpSessionFactory::CurlHttpSessionFactory(HttpLimits limits, std::string caFile)
    : limits_(limits), caFile_(std::move(caFile)) {
    EnsureCurlGlobalInit();
}

std::unique_ptr<HttpSession> CurlHttpSessionFactory::Open(const std::string& agent,
                                                          ProxyMode proxy) {
    return std::make_unique<CurlHttpSession>(CurlRequestSettings{agent, proxy, limits_, caFile_});
}

}  // namespace vorn
