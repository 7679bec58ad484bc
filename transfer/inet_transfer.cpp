#include "inet_transfer.h"

#include <algorithm>

#include "http_error_text.h"
#include "replacement_file.h"

namespace vorn {

namespace {

// Progress is reported once per piece of this size, as the body would be read in such pieces.
constexpr int64_t kPieceSize = 1024;
// Body bytes move from the network to the file in chunks of up to this size.
constexpr size_t kChunkSize = 64 * 1024;
constexpr size_t kMaxUrlPath = 255;

struct StatusReply {
    int status;
    const char* reply;
};

constexpr StatusReply kStatusReplies[] = {
    {200, "Connection to Update server ready"},
    {401, "Not authorised. Assume page exists,\rbut can not check it."},
    {404, "Update file can not be found"},
    {500, "Internal server error."},
};

// The text when the URL could not be opened because no session is open.
constexpr const char* kNoSession = "Not connected";
// The text when a reply carries no status.
constexpr const char* kNoStatus = "No internet connection.";

bool IsSuccess(int status) { return status >= 200 && status <= 299; }

}  // namespace

std::string ExtractURLPath(const std::string& s) {
    const size_t slash = s.rfind('/');
    if (slash == std::string::npos || s.back() == '/') return s;
    return s.substr(0, std::min(slash + 1, kMaxUrlPath));
}

InetTransfer::InetTransfer(HttpSessionFactory& factory, StatusDisplay& status)
    : factory_(factory), progress_(status) {}

void InetTransfer::OpenSession(const std::string& agent, ProxyMode proxy) {
    hSession.reset();  // two sessions never live side by side
    hSession = factory_.Open(agent, proxy);
}

void InetTransfer::CloseSession() { hSession.reset(); }

bool InetTransfer::IsURLValid(const std::string& url, std::string& ReplyMessage) {
    if (!hSession) {
        ReplyMessage = kNoSession;
        return false;
    }
    const HttpOpenResult opened = hSession->OpenUrl(url, {});
    if (!opened.request) {
        ReplyMessage = HttpErrorText(opened.error);
        return false;
    }
    const int status = opened.request->Status();
    if (status <= 0) {
        ReplyMessage = kNoStatus;
        return false;
    }
    for (const StatusReply& known : kStatusReplies) {
        if (known.status == status) {
            ReplyMessage = known.reply;
            return status == 200;
        }
    }
    ReplyMessage = "Unknown Status Code";
    return false;
}

bool InetTransfer::GetInetFile(const std::string& fileURL, const std::string& FileName) {
    if (!hSession) return false;
    const HttpOpenResult opened = hSession->OpenUrl(fileURL, {.pragmaNoCache = true});
    if (!opened.request || !IsSuccess(opened.request->Status())) return false;
    HttpRequest& hUrl = *opened.request;
    const std::optional<int64_t> length = hUrl.ContentLength();
    progress_.SetStatusMax(length.value_or(0));

    // The target changes only by the rename in Commit: a failure below leaves it untouched.
    ReplacementFile file(FileName, ReplacementFile::Sync::No);
    Buffer.resize(kChunkSize);
    int64_t Count = 0;
    int64_t reported = 0;
    for (;;) {
        const std::optional<size_t> BufferLen = hUrl.Read(Buffer.data(), Buffer.size());
        if (!BufferLen) return false;
        if (*BufferLen == 0) break;
        file.Write(Buffer.data(), *BufferLen);
        Count += static_cast<int64_t>(*BufferLen);
        while (Count - reported >= kPieceSize) {
            reported += kPieceSize;
            progress_.UrlDownloadProgress(reported);
        }
    }
    if (Count > reported) progress_.UrlDownloadProgress(Count);
    if (length && Count != *length) return false;
    progress_.UrlDownloadProgress(Count);  // the final, empty piece
    file.Commit();
    return true;
}

}  // namespace vorn
