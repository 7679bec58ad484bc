#pragma once
// Stand-ins the window tests give the windows.
#include <string>
#include <vector>

#include "browser.h"

namespace vorn::test {

// Records every address it is asked to open.
class RecordingBrowser : public Browser {
  public:
    bool BrowseURL(const std::string& URL) override {
        urls.push_back(URL);
        return true;
    }
    std::vector<std::string> urls;
};

}  // namespace vorn::test
