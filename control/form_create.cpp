// Start-up and end of the form: settings, working folders, INI readers, caption.
#include <string>

#include "file_system.h"
#include "main_form.h"
#include "path_text.h"
#include "vorn_error.h"

namespace vorn {

// commands_ is declared after transfer_, Paths and JvZlibMultiple, so all three are already
// constructed when it takes references to them; moving it above them in the class would hand it
// unbuilt objects.
TMainForm1::TMainForm1(FormServices services)
    : settings_(services.settings),
      folders_(services.folders),
      status_(services.status),
      log_(services.log),
      transfer_(services.http, services.status),
      commands_({services.status, services.folders, services.files, services.launcher,
                 services.events, transfer_, JvZlibMultiple},
                Paths) {}

std::string TMainForm1::ExecutableFolder() { return ExtractFilePath(folders_.ExecutablePath()); }

std::string TMainForm1::AgentName() { return ExtractFileName(folders_.ExecutablePath()); }

void TMainForm1::ResetProgressBars() {
    // Both the overall bar and the per-file bar go back to 0, each repainted at once rather than
    // on the next paint.
    for (Element bar : {Element::JvXPProgressBar2, Element::JvXPProgressBar1}) {
        status_.SetProgressPosition(bar, 0);
        status_.Repaint(bar);
    }
}

namespace {

// Makes sure of one folder level; raises `error` when it is missing and cannot be created.
void EnsureFolder(const std::string& folder, const std::string& error) {
    // CreateDir makes a single level, so callers must ensure each parent before its child.
    if (!DirectoryExists(folder) && !CreateDir(folder)) throw VornError(error);
}

}  // namespace

void TMainForm1::MakeWorkingFolders() {
    const std::string appData = folders_.AppDataFolder();
    const std::string exeFolder = ExecutableFolder();
    // The order matters: VORN/ before Updater/, and Updater/ before Downloads/ and Temp/, since
    // each call creates only the last level.
    EnsureFolder(appData + "VORN/", "Cannot create: " + appData + "VORN/");
    EnsureFolder(appData + "VORN/Updater/", "Cannot create: " + appData + "VORN/Updater/");
    Paths.AppDataDown = appData + "VORN/Updater/Downloads/";
    EnsureFolder(Paths.AppDataDown, "Cannot create: " + Paths.AppDataDown);
    Paths.AppDataTemp = appData + "VORN/Updater/Temp/";
    EnsureFolder(Paths.AppDataTemp, "Cannot create:" + Paths.AppDataTemp);
    Paths.DownLoadsPath = exeFolder + "DownLoads/";
    EnsureFolder(Paths.DownLoadsPath, "Cannot create:" + Paths.DownLoadsPath);
    Paths.TempPath = exeFolder + "Temp/";
    EnsureFolder(Paths.TempPath, "Cannot create:" + Paths.TempPath);
}

void TMainForm1::FormCreate() {
    status_.ClearStatusList();
    // A missing setting reads as "None", which the FileExists check below is expected to reject,
    // turning Update off.
    UpDaterINIPath = settings_.ReadString("UDaterINIPath", "None");
    if (!FileExists(UpDaterINIPath)) {
        status_.SetStatusBar(0, "Can not find Update file");
        status_.AddToStatusLB("Update file cannot be found!  Update program can not continue.");
        status_.SetUpdateEnabled(false);
        // UpDatePrgIniFile stays empty here, which makes FormShow skip reading the item table.
        return;
    }
    UpDatePrgIniFile.emplace(UpDaterINIPath);

    // A run needs the folders and the settings below; when they fail, Update stays off.
    try {
        MakeWorkingFolders();
        settings_.WriteString("UpdaterPath", folders_.ExecutablePath());
    } catch (...) {
        // Update is turned off before the error passes on, so a failed start-up cannot lead to a
        // run.
        status_.SetUpdateEnabled(false);
        throw;
    }

    PrgName = settings_.ReadString("PrgName", "None");
    status_.SetCaption(PrgName + " Program Update. Update Program Version: " + kUpdaterVersion);

    const std::string versionIniPath = settings_.ReadString("VersionINIPath", "None");
    if (FileExists(versionIniPath)) {
        // When this file is missing, the caption is still set; UpdateBtnClick also refuses to run
        // while VersionIniFile is empty.
        VersionIniFile.emplace(versionIniPath);
    } else {
        status_.SetStatusBar(0, "Can not find Version.ini file");
        status_.AddToStatusLB("Version.Ini file cannot be found!  Update program can not continue.");
        status_.SetUpdateEnabled(false);
    }
}

void TMainForm1::FormDestroy() {
    // The session is closed first, and the INI readers are released after it.
    transfer_.CloseSession();
    UpDatePrgIniFile.reset();
    VersionIniFile.reset();
    UpdaterVersionIniFile.reset();
}

}  // namespace vorn
