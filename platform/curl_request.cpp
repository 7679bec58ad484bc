/*
 * Runs one GET over libcurl's multi interface and exposes it pull-style. Open and Read both call
 * DriveUntil, which alternates curl_multi_perform and curl_multi_poll until a condition holds, the
 * transfer finishes, or the stall limit passes. While libcurl runs inside those calls it calls
 * back into OnHeader, OnBody and OnConnected. These track the current response block, copy body
 * bytes into the reader's waiting buffer or into pending_, and stamp lastArrival_. The transfer's
 * final CURLcode is taken from the multi handle's messages and mapped to an HttpError.
 */
#include "curl_request.h"

#include "blank_text.h"
#include "same_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vorn {

namespace {

// What may wait beyond the reader's buffer before the transfer pauses.
constexpr size_t kMaxPending = 512 * 1024;
// The longest single wait in curl_multi_poll; libcurl shortens it for its own timers.
constexpr int kPollMs = 1000;


// "2500" -> 2500; anything but plain decimal digits that fit in 63 bits -> nullopt.
std::optional<int64_t> ParseLength(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so it is refused here. Input such as "2500x" stops short
    // of the end, and "99999999999999999999" overflows. Both give nullopt.
    if (text.empty() || text.front() == '-' || ec != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Options that every request of a session shares. Both the first URL and any redirect target are
// restricted to http and https.
void SetCommonOptions(CURL* easy, const CurlRequestSettings& settings) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals, which matters when several threads use it.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A proxy tunnel's own reply must not pass for the server's.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.agent.c_str());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(settings.limits.connect.count()));
    // Less than one byte a second for the whole stall limit is a stalled transfer. libcurl
    // averages the speed over several seconds, so after a burst it notices a stall late;
    // DriveUntil watches the limit exactly.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The stall limit is rounded up to whole seconds, with at least one: 1500 ms gives 2 s, and 0
    // ms gives 1 s.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max<int64_t>(
                         1, std::chrono::ceil<std::chrono::seconds>(settings.limits.stall).count())));
    if (settings.proxy == ProxyMode::Direct) {
        // An empty proxy overrides the environment's; "*" bypasses any proxy for every host.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 64L * 1024);
}

}  // namespace

// Related libcurl codes are grouped into one HttpError each, and any code not listed becomes
// HttpError::Other.
HttpError HttpErrorFromCurl(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::BadUrl;
        case CURLE_COULDNT_RESOLVE_HOST: return HttpError::CannotResolveHost;
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::CannotResolveProxy;
        case CURLE_COULDNT_CONNECT: return HttpError::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return HttpError::CertificateUntrusted;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CLIENTCERT: return HttpError::SecureChannelFailed;
        case CURLE_TOO_MANY_REDIRECTS: return HttpError::TooManyRedirects;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING: return HttpError::BadReply;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return HttpError::ConnectionLost;
        default: return HttpError::Other;
    }
}

CurlRequest::CurlRequest(CurlMulti multi, const CurlRequestSettings& settings)
    : multi_(std::move(multi)), easy_(curl_easy_init()), stallLimit_(settings.limits.stall) {
    if (!easy_) return;  // Open reports it
    SetCommonOptions(easy_.get(), settings);
    // Each callback gets `this` as its user pointer, so the object must stay where it is. With
    // copying deleted, it can be neither copied nor moved.
    curl_easy_setopt(easy_.get(), CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
    curl_easy_setopt(easy_.get(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_.get(), CURLOPT_PREREQFUNCTION, &CurlRequest::OnConnected);
    curl_easy_setopt(easy_.get(), CURLOPT_PREREQDATA, this);
}

CurlRequest::~CurlRequest() {
    // multi_ is checked because curl_multi_init may have returned null. easy_ is removed here,
    // before the members are destroyed and the handle is cleaned up.
    if (easy_ && multi_) curl_multi_remove_handle(multi_.get(), easy_.get());
}

HttpError CurlRequest::Open(const std::string& url, const HttpRequestOptions& options) {
    if (!easy_ || !multi_) return HttpError::Other;
    if (options.pragmaNoCache) {
        // libcurl does not copy a header list, so headers_ keeps it alive for as long as the
        // transfer runs.
        headers_.reset(curl_slist_append(nullptr, "Pragma: no-cache"));
        curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
    }
    curl_easy_setopt(easy_.get(), CURLOPT_URL, url.c_str());
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
        easy_.reset();  // never added, so the destructor must not remove it
        return HttpError::Other;
    }
    // This stops once the final response's blank header line or its first body byte has been seen,
    // or once the transfer has ended.
    DriveUntil([this] { return headersDone_; });
    if (headersDone_) return HttpError::None;
    if (result_ == CURLE_OK) {
        // Ended without a blank line after the headers; take what there is.
        headersDone_ = true;
        return HttpError::None;
    }
    return HttpErrorFromCurl(result_);
}

std::optional<int64_t> CurlRequest::ContentLength() const {
    // A transfer coding (chunked) makes a Content-Length meaningless.
    return transferEncoded_ ? std::nullopt : contentLength_;
}

size_t CurlRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    // libcurl passes one header line at a time, including its line ending. Returning the full
    // count tells libcurl that all of it was taken; any other count aborts the transfer.
    static_cast<CurlRequest*>(self)->HeaderLine(std::string_view(data, size * count));
    return size * count;
}

int CurlRequest::OnConnected(void* self, char*, char*, int, int) {
    // Runs once the connection is made, before the request is sent. From then on DriveUntil
    // applies the stall limit instead of waiting on the connect timeout.
    auto* request = static_cast<CurlRequest*>(self);
    request->connected_ = true;
    request->lastArrival_ = Clock::now();
    return CURL_PREREQFUNC_OK;
}

size_t CurlRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    return static_cast<CurlRequest*>(self)->Body(data, size * count);
}

void CurlRequest::HeaderLine(std::string_view line) {
    lastArrival_ = Clock::now();
    line = TrimBlanks(line);
    // "HTTP/1.1 302 Found" gives status 302, and "HTTP/2 200" gives 200. from_chars stops at the
    // first non-digit, and a line with no number leaves the status at 0.
    if (line.substr(0, 5) == "HTTP/") {
        // A new response: a redirect's target or the reply after an interim one.
        const size_t space = line.find(' ');
        status_ = 0;
        if (space != std::string_view::npos) {
            std::from_chars(line.data() + space + 1, line.data() + line.size(), status_);
        }
        contentLength_.reset();
        transferEncoded_ = false;
        hasLocation_ = false;
        return;
    }
    if (line.empty()) {
        // The blank line ends a block. An interim reply such as 100 Continue, or a redirect that
        // libcurl will follow, is skipped, so headersDone_ marks only the final response.
        const bool interim = status_ >= 100 && status_ < 200;
        if (!interim && !ExpectRedirect()) headersDone_ = true;
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    // Only the header names are compared. Any Transfer-Encoding value counts, and a Content-Length
    // that does not parse becomes nullopt.
    if (SameText(name, "Content-Length")) contentLength_ = ParseLength(value);
    if (SameText(name, "Transfer-Encoding")) transferEncoded_ = true;
    if (SameText(name, "Location")) hasLocation_ = true;
}

bool CurlRequest::ExpectRedirect() const {
    // The same condition under which libcurl follows a reply. A 301 with a Location header means
    // more headers will come; a 304, or a 302 without a Location header, is final.
    return status_ >= 300 && status_ < 400 && status_ != 304 && hasLocation_;
}

size_t CurlRequest::Body(const char* data, size_t size) {
    // libcurl passes on no body of a redirect it follows: a body is the final reply's.
    headersDone_ = true;
    lastArrival_ = Clock::now();
    // room is the space left in the reader's buffer, or 0 when no Read is waiting.
    const size_t room = target_ ? targetSize_ - delivered_ : 0;
    // With no room and at least 512 KiB already waiting, the transfer pauses. libcurl then keeps
    // this chunk and offers it again after CURLPAUSE_CONT, so pending_ can go beyond the limit by
    // up to one chunk.
    if (room == 0 && pending_.size() - pendingPos_ >= kMaxPending) {
        paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // With 100 bytes of room and a 300-byte chunk, 100 bytes go to the reader and 200 to pending_,
    // and all 300 are reported as taken.
    const size_t taken = std::min(size, room);
    if (taken > 0) {
        std::memcpy(target_ + delivered_, data, taken);
        delivered_ += taken;
    }
    pending_.insert(pending_.end(), data + taken, data + size);
    return size;
}

size_t CurlRequest::TakePending(char* buffer, size_t n) {
    const size_t count = std::min(n, pending_.size() - pendingPos_);
    std::memcpy(buffer, pending_.data() + pendingPos_, count);
    pendingPos_ += count;
    // Once every byte has been read the vector is emptied, so pending_ grows only while bytes
    // actually wait.
    if (pendingPos_ == pending_.size()) {
        pending_.clear();
        pendingPos_ = 0;
    }
    return count;
}

std::optional<size_t> CurlRequest::Read(char* buffer, size_t n) {
    // Once an error is recorded, every later Read fails the same way.
    if (error_ != HttpError::None) return std::nullopt;
    if (n == 0) return 0;
    // Waiting bytes are served before any new transfer, which keeps the bytes in order.
    if (pendingPos_ < pending_.size()) return TakePending(buffer, n);

    target_ = buffer;
    targetSize_ = n;
    delivered_ = 0;
    if (paused_) {
        paused_ = false;
        curl_easy_pause(easy_.get(), CURLPAUSE_CONT);  // may deliver at once, into `buffer`
    }
    DriveUntil([this] { return delivered_ > 0; });
    // Cleared so that callbacks arriving between Reads go to pending_ instead of a buffer the
    // caller may reuse.
    target_ = nullptr;
    if (delivered_ > 0) return delivered_;
    // A transfer that ended cleanly with nothing delivered means the end of the body.
    if (result_ == CURLE_OK) return 0;
    error_ = HttpErrorFromCurl(result_);
    return std::nullopt;
}

template <typename Done>
void CurlRequest::DriveUntil(Done done) {
    // The stall limit counts only time spent waiting here, not time the reader took, and
    // only once connected: until then the connect limit applies.
    lastArrival_ = Clock::now();
    while (!finished_) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(multi_.get(), &running);
        CollectResult();
        // A failure of the multi interface itself ends the request as a receive error, unless a
        // result has already been collected.
        if (code != CURLM_OK && !finished_) Finish(CURLE_RECV_ERROR);
        if (finished_ || done()) return;
        // The wait is at most kPollMs. Once connected, it is also capped by the time left in the
        // stall limit: with a 30 s limit and the last byte 29.4 s ago, the wait is 600 ms.
        int waitMs = kPollMs;
        if (connected_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                lastArrival_ + stallLimit_ - Clock::now());
            if (left.count() <= 0) {
                Finish(CURLE_OPERATION_TIMEDOUT);
                return;
            }
            waitMs = static_cast<int>(std::min<int64_t>(waitMs, left.count()));
        }
        curl_multi_poll(multi_.get(), nullptr, 0, waitMs, nullptr);
    }
}

void CurlRequest::Finish(CURLcode result) {
    finished_ = true;
    result_ = result;
}

void CurlRequest::CollectResult() {
    int left = 0;
    // All queued messages are drained. Only the DONE message for this request's own easy handle
    // sets the result, since the multi handle is shared with the session's other requests.
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy_.get()) {
            Finish(message->data.result);
        }
    }
}

}  // namespace vorn
