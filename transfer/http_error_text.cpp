/*
 * Maps each HttpError to a short English phrase for the user. Each case returns a string literal,
 * so the pointer stays valid and needs no freeing.
 */
#include "http_error_text.h"

namespace vorn {

const char* HttpErrorText(HttpError error) {
    switch (error) {
        case HttpError::BadUrl: return "Invalid address";
        case HttpError::CannotResolveHost: return "Could not resolve host";
        case HttpError::CannotResolveProxy: return "Could not resolve proxy";
        case HttpError::CannotConnect: return "Could not connect to server";
        case HttpError::TimedOut: return "Connection timed out";
        case HttpError::CertificateUntrusted: return "Server certificate not trusted";
        case HttpError::SecureChannelFailed: return "Secure connection failed";
        case HttpError::TooManyRedirects: return "Too many redirects";
        case HttpError::BadReply: return "Invalid reply from server";
        case HttpError::ConnectionLost: return "Connection lost";
        // None and Other, like any value outside the listed cases, fall through to the generic
        // "Connection failed", so the result is never null.
        case HttpError::None:
        case HttpError::Other: break;
    }
    return "Connection failed";
}

}  // namespace vorn
