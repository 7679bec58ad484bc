#include "gio_browser.h"

#include <gio/gio.h>

#include <memory>

namespace vorn {

namespace {

struct UnrefObject {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct FreeError {
    void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

bool GioBrowser::BrowseURL(const std::string& URL) {
    std::unique_ptr<GAppInfo, UnrefObject> handler(g_app_info_get_default_for_uri_scheme("http"));
    if (!handler) return false;

    // The address goes in as given, also when it is not a well-formed URI (spaces and
    // all): GIO hands the text of a %u field to the program as one argument.
    GList uris{};
    uris.data = const_cast<char*>(URL.c_str());
    GError* raw = nullptr;
    g_app_info_launch_uris(handler.get(), &uris, nullptr, &raw);
    std::unique_ptr<GError, FreeError> error(raw);
    return true;
}

}  // namespace vorn
