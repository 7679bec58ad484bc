#pragma once
// The updater's whole access to the update server: the internet session, the probe of a URL,
// the fetch of a URL's body into a file, and the folder part of a relative URL.
//
// One probe or fetch runs at a time, inside the session opened last; with no session open
// both fail as for a URL that cannot be opened. The fetch shows its size and progress through
// TransferProgress.
#include <memory>
#include <string>
#include <vector>

#include "http_session.h"
#include "status_display.h"
#include "transfer_progress.h"

namespace vorn {

// The folder part of a relative URL: "a/b/c.txt" -> "a/b/", "a/b/" -> "a/b/",
// "UpdateScript.txt" -> "UpdateScript.txt" (no "/": unchanged), "" -> "". A folder part
// longer than 255 characters is cut to its first 255.
std::string ExtractURLPath(const std::string& s);

class InetTransfer {
public:
    // Neither is owned; both must outlive this object.
    InetTransfer(HttpSessionFactory& factory, StatusDisplay& status);
    InetTransfer(const InetTransfer&) = delete;
    InetTransfer& operator=(const InetTransfer&) = delete;

    // Opens the session `hSession` with `agent` as the User-Agent, releasing any earlier
    // session first.
    void OpenSession(const std::string& agent, ProxyMode proxy);
    // Releases the session; does nothing when none is open.
    void CloseSession();
    bool SessionOpen() const { return hSession != nullptr; }

    // Asks `url` for its status. True only for 200. `ReplyMessage` gets the text for the
    // user: "Connection to Update server ready" (200), the texts for 401, 404 and 500,
    // "Unknown Status Code" for any other status, or, when the URL cannot be opened, a short
    // reason such as "Could not connect to server".
    bool IsURLValid(const std::string& url, std::string& ReplyMessage);

    // Copies the body of `fileURL` into the file `FileName` (may be written with "\"; its
    // folder must exist), sending "Pragma: no-cache". True once the whole body is in the file.
    // False, with the file exactly as it was before, when the URL cannot be opened, the final
    // status is not 2xx, or the body breaks off (closed early, shorter than announced, stall).
    // Reports the total (0 when unknown) and then the count after every 1024-byte piece and
    // once more at the end. Raises VornError for a file that cannot be created or written
    // ("Cannot create file "<path>". <reason>"); the file is then as it was, too.
    bool GetInetFile(const std::string& fileURL, const std::string& FileName);

    TransferProgress& Progress() { return progress_; }

private:
    HttpSessionFactory& factory_;
    TransferProgress progress_;
    std::unique_ptr<HttpSession> hSession;
    std::vector<char> Buffer;  // body bytes between the network and the file
};

}  // namespace vorn
