#pragma once
// Browser through the desktop's default handler for "http" addresses, as the XDG MIME
// associations name it (mimeapps.list, then the MimeType lines of the installed .desktop
// files), found and started by GIO. The handler's program is started directly with the
// address as one argument; no shell and no opener script stands between.
#include "browser.h"

namespace vorn {

class GioBrowser : public Browser {
  public:
    bool BrowseURL(const std::string& URL) override;
};

}  // namespace vorn
