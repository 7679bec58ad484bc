#pragma once
// TMainForm1: the state of the updater and its start-up, version check and update run.
// The window itself is a view of `status`; this class holds everything the window's
// handlers act on, and meets the world only through the platform services it is given.
#include <optional>
#include <string>

#include "event_loop.h"
#include "http_session.h"
#include "inet_transfer.h"
#include "ini_file.h"
#include "log.h"
#include "path_variables.h"
#include "program_launcher.h"
#include "script_commands.h"
#include "shell_file_operations.h"
#include "settings_store.h"
#include "status_display.h"
#include "system_folders.h"
#include "update_sections.h"
#include "zlib_multiple.h"

namespace vorn {

// The platform services the form uses; none is owned.
struct FormServices {
    SettingsStore& settings;
    SystemFolders& folders;
    StatusDisplay& status;
    Log& log;
    HttpSessionFactory& http;
    ShellFileOperations& files;
    ProgramLauncher& launcher;
    EventLoop& events;
};

class TMainForm1 {
public:
    static constexpr const char* kUpdaterVersion = "1.5";

    explicit TMainForm1(FormServices services);

    // Window created: settings, working folders, INI readers, caption. Raises VornError
    // when a working folder or "UpdaterPath" cannot be made; the Update button is then off.
    void FormCreate();
    // Window shown, before it is drawn: the updater version check, then the item table.
    void FormShow();
    // Window destroyed: releases the session and the INI readers.
    void FormDestroy();
    // Update clicked: fetches and runs the script of every item that needs updating and
    // records the versions of those whose commands all succeeded. Does nothing while a run
    // is in progress or when start-up turned Update off. Errors raised by a command, the
    // script fetch or the version write end the run and pass through.
    void UpdateBtnClick();

    // --- State, named as the window's fields ---
    std::string UpDaterINIPath;
    std::string PrgName;
    std::string internetPath;
    // The working folders and the current item's remote and install folders: the values of
    // the script's path variables.
    PathValues Paths;
    std::optional<IniFile> UpDatePrgIniFile;
    std::optional<IniFile> VersionIniFile;
    std::optional<IniFile> UpdaterVersionIniFile;
    TUpdateArray UpdateArray;
    bool UpdateProgramsVersionINI = false;
    std::vector<std::string> UpdateScriptLB;  // the lines of the script being run
    TJvZlibMultiple JvZlibMultiple;

    StatusDisplay& Status() { return status_; }
    InetTransfer& Transfer() { return transfer_; }

private:
    // Opens the transfer's session and releases it on every way out, errors included.
    class SessionScope {
    public:
        SessionScope(InetTransfer& transfer, const std::string& agent, ProxyMode proxy)
            : transfer_(transfer) {
            transfer_.OpenSession(agent, proxy);
        }
        ~SessionScope() { transfer_.CloseSession(); }
        SessionScope(const SessionScope&) = delete;
        SessionScope& operator=(const SessionScope&) = delete;
        void Close() { transfer_.CloseSession(); }

    private:
        InetTransfer& transfer_;
    };

    void MakeWorkingFolders();
    void ReadUpdateItems();
    void UpdaterVersionCheck();
    void CheckUpdaterVersion(uint16_t installedVersion);
    void CompareWithPublishedVersion(uint16_t installedVersion);
    void ResetProgressBars();
    void UpdateItem(TIniSections item, int& row, std::string& reply);
    std::string ExecutableFolder();
    // The HTTP agent name: the executable's file name.
    std::string AgentName();

    SettingsStore& settings_;
    SystemFolders& folders_;
    StatusDisplay& status_;
    Log& log_;
    InetTransfer transfer_;
    ScriptCommands commands_;
};

}  // namespace vorn
