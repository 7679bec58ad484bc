#pragma once
// A TMainForm1 on a temporary home: in-memory settings, folders under a temporary folder,
// and a recording view.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "curl_http_session.h"
#include "inert_services.h"
#include "main_form.h"
#include "recording_view.h"
#include "test_support.h"
#include "vorn_error.h"

namespace vorn::test {

class MemorySettings : public SettingsStore {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> writeError;  // raised by every write when set

    std::string ReadString(std::string_view name, std::string_view def) override {
        auto it = values.find(std::string(name));
        return it == values.end() ? std::string(def) : it->second;
    }
    void WriteString(std::string_view name, std::string_view value) override {
        if (writeError) throw VornError(*writeError);
        values[std::string(name)] = std::string(value);
    }
};

class TempFolders : public SystemFolders {
public:
    std::string appData, personal, exe;
    std::string AppDataFolder() override { return appData; }
    std::string PersonalFolder() override { return personal; }
    std::string ExecutablePath() override { return exe; }
};

struct FormFixture {
    TempDir dir;
    MemorySettings settings;
    TempFolders folders;
    StatusDisplay status;
    RecordingView view;
    NullLog log;
    CurlHttpSessionFactory http{HttpLimits{std::chrono::seconds(5), std::chrono::seconds(5), 10}};
    InertFileOperations files;
    InertLauncher launcher;
    InertEventLoop events;
    TMainForm1 form{{settings, folders, status, log, http, files, launcher, events}};

    FormFixture() {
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

}  // namespace vorn::test
