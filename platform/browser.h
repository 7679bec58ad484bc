#pragma once
// Opens an address in the user's web browser.
#include <string>

namespace vorn {

class Browser {
  public:
    virtual ~Browser() = default;

    // Starts the user's browser on `URL`, which reaches it whole, as one argument.
    // False only when no browser is registered; true otherwise, also when the start of
    // the registered browser fails (callers do not look at the result beyond that).
    virtual bool BrowseURL(const std::string& URL) = 0;
};

}  // namespace vorn
