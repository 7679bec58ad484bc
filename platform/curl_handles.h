#pragma once
// Owning handles for libcurl's C objects; each is released exactly once, on every way out.
#include <curl/curl.h>

#include <memory>

namespace vorn {

struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlSlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlSlist = std::unique_ptr<curl_slist, CurlSlistDeleter>;
// Shared: a session and each of its requests hold the multi handle whose connection cache
// they use, so whichever is released last cleans it up.
using CurlMulti = std::shared_ptr<CURLM>;

// libcurl's process-wide set-up, done once before the first handle is made. Never undone:
// the set-up is not safe to repeat while handles may exist.
void EnsureCurlGlobalInit();

}  // namespace vorn
