#pragma once
// One GET on libcurl's multi interface, read pull-style: Open drives the transfer until the
// final response's headers are in; each Read drives it (waiting in curl_multi_poll) until body
// bytes are there. Bytes go straight into the reader's buffer; what arrives beyond it waits in
// a buffer of bounded size (the transfer pauses while that is full).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "curl_handles.h"
#include "http_session.h"

namespace vorn {

// What a session fixes for each of its requests.
struct CurlRequestSettings {
    std::string agent;
    ProxyMode proxy = ProxyMode::System;
    HttpLimits limits;
    std::string caFile;
};

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(CurlMulti multi, const CurlRequestSettings& settings);
    ~CurlRequest() override;
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // Sends the GET and waits for the final response's headers. HttpError::None when they
    // have arrived; otherwise why the URL could not be opened.
    HttpError Open(const std::string& url, const HttpRequestOptions& options);

    int Status() const override { return status_; }
    std::optional<int64_t> ContentLength() const override;
    std::optional<size_t> Read(char* buffer, size_t n) override;
    HttpError Error() const override { return error_; }

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnConnected(void* self, char* remoteIp, char* localIp, int remotePort,
                           int localPort);
    void HeaderLine(std::string_view line);
    size_t Body(const char* data, size_t size);
    bool ExpectRedirect() const;
    size_t TakePending(char* buffer, size_t n);
    template <typename Done>
    void DriveUntil(Done done);
    void CollectResult();
    void Finish(CURLcode result);

    using Clock = std::chrono::steady_clock;

    // Released in reverse: the easy handle leaves the multi handle first (destructor).
    CurlMulti multi_;
    CurlSlist headers_;
    CurlEasy easy_;

    // The response block being read; a redirect or an interim reply starts a new one.
    int status_ = 0;
    std::optional<int64_t> contentLength_;
    bool transferEncoded_ = false;
    bool hasLocation_ = false;
    bool headersDone_ = false;

    std::chrono::milliseconds stallLimit_;
    Clock::time_point lastArrival_;  // of the connection or of the last byte
    bool connected_ = false;
    bool finished_ = false;
    CURLcode result_ = CURLE_OK;
    HttpError error_ = HttpError::None;

    // The reader's buffer while a Read waits, and what arrived beyond it.
    char* target_ = nullptr;
    size_t targetSize_ = 0;
    size_t delivered_ = 0;
    std::vector<char> pending_;
    size_t pendingPos_ = 0;
    bool paused_ = false;
};

// The HttpError for a libcurl result.
HttpError HttpErrorFromCurl(CURLcode code);

}  // namespace vorn
