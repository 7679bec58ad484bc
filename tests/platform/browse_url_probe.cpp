// Opens argv[1] with the GIO browser in a process of its own, so that each test case meets
// GIO with its own XDG folders. Exit code: 0 when BrowseURL gave true, 1 when false.
#include "gio_browser.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    vorn::GioBrowser browser;
    return browser.BrowseURL(argv[1]) ? 0 : 1;
}
