#pragma once
// Why a URL could not be opened, in words for the status list and the status bar, where they
// follow "Error in connection: " and "Connection Status: ".
#include "http_session.h"

namespace vorn {

// HttpError::CannotConnect -> "Could not connect to server", HttpError::TimedOut ->
// "Connection timed out", ...; never empty.
const char* HttpErrorText(HttpError error);

}  // namespace vorn
