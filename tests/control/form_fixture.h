#pragma once
// A TMainForm1 on a temporary home: in-memory settings, folders under a temporary folder,
// a recording view, and the file, launch and event services that `Services` holds.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "curl_http_session.h"
#include "fixed_folders.h"
#include "memory_settings.h"
#include "inert_services.h"
#include "main_form.h"
#include "recording_view.h"
#include "test_support.h"
#include "vorn_error.h"

namespace vorn::test {

// The platform services that act on files and programs, none of which these tests use.
struct InertServices {
    InertFileOperations files;
    InertLauncher launcher;
    InertEventLoop events;
};

template <typename Services>
struct BasicFormFixture {
    TempDir dir;
    MemorySettings settings;
    FixedFolders folders;
    StatusDisplay status;
    RecordingView view;
    NullLog log;
    CurlHttpSessionFactory http{HttpLimits{std::chrono::seconds(5), std::chrono::seconds(5), 10}};
    Services services;
    TMainForm1 form{
        {settings, folders, status, log, http, services.files, services.launcher, services.events}};

    BasicFormFixture() {
        folders.appData = dir / "data/";
        folders.personal = dir / "docs/";
        folders.exe = dir / "bin/VORNUpdater";
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "bin");
        status.SetView(&view);
    }

    // Writes the update list file and the installed-versions file and names them.
    void WriteConfiguration(const std::string& updateList) {
        WriteFile(dir / "product/update.ini", updateList);
        WriteFile(dir / "product/versions.ini", "[Program]\nPRGV=1\n");
        settings.values["UDaterINIPath"] = dir / "product/update.ini";
        settings.values["VersionINIPath"] = dir / "product/versions.ini";
    }
};

using FormFixture = BasicFormFixture<InertServices>;

}  // namespace vorn::test
