// The browser the desktop registers for "http" addresses, found through the XDG MIME
// associations of a private set of folders, and started with the address as one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "child_process.h"
#include "test_support.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::ReadFile;
using test::TempDir;
using test::WaitFor;
using test::WriteFile;

// A desktop with its own XDG folders; optionally a browser that writes each of its
// arguments on a line of `args`.
struct Desktop {
    TempDir dir;
    std::string args = dir / "args";

    void RegisterBrowser(const std::string& exec) {
        WriteFile(dir / "data/applications/recorder.desktop",
                  "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + exec +
                      "\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        WriteFile(dir / "config/mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/http=recorder.desktop\n");
    }
    void RegisterRecorder() {
        const std::string script = dir / "recorder.sh";
        WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + args + ".part\"\nmv \"" + args +
                              ".part\" \"" + args + "\"\n");
        ::chmod(script.c_str(), 0755);
        RegisterBrowser(script + " %u");
    }
    // BrowseURL's result in a fresh process on this desktop.
    bool Browse(const std::string& url) {
        ChildProcess probe({BROWSE_URL_PROBE, url}, {{"XDG_DATA_HOME", dir / "data"},
                                                     {"XDG_DATA_DIRS", dir / "system"},
                                                     {"XDG_CONFIG_HOME", dir / "config"},
                                                     {"XDG_CONFIG_DIRS", dir / "etc"},
                                                     {"XDG_CURRENT_DESKTOP", ""},
                                                     {"HOME", dir / "home"}});
        const auto code = probe.Wait(20s);
        EXPECT_TRUE(code == 0 || code == 1) << (code ? *code : -1000);
        return code == 0;
    }
    std::optional<std::string> Arguments() {
        if (!WaitFor([&] { return fs::exists(args); }, 10s)) return std::nullopt;
        return ReadFile(args);
    }
};

TEST(GioBrowser, StartsTheRegisteredBrowserWithTheWholeAddressAsOneArgument) {
    const std::string addresses[] = {
        "http://updates.example/atlas/",
        "http://updates.example/new updater/setup page.html",  // spaces stay inside
        "http://updates.example/$(touch pwned);touch pwned2 `touch pwned3`|x&y",
        "UpdateWebSiteLabel",  // the link's text before the version check sets it
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Desktop desktop;
        desktop.RegisterRecorder();
        EXPECT_TRUE(desktop.Browse(address));
        EXPECT_EQ(desktop.Arguments(), address + "\n");
        for (const char* name : {"pwned", "pwned2", "pwned3"}) {
            EXPECT_FALSE(fs::exists(desktop.dir / name));
            EXPECT_FALSE(fs::exists(fs::current_path() / name));
        }
    }
}

TEST(GioBrowser, FalseOnlyWhenNoBrowserIsRegistered) {
    Desktop none;
    EXPECT_FALSE(none.Browse("http://updates.example/"));

    // Registered, but its start fails: nothing opens, and the answer is still true.
    Desktop broken;
    const std::string program = broken.dir / "broken-browser";
    WriteFile(program, "#!/nonexistent/interpreter\n");
    ::chmod(program.c_str(), 0755);
    broken.RegisterBrowser(program + " %u");
    EXPECT_TRUE(broken.Browse("http://updates.example/"));
}

}  // namespace
}  // namespace vorn
