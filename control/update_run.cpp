// The update run: each item that needs updating has its script fetched and interpreted, and
// its version recorded when no command of the script failed.
#include "command_interpreter.h"
#include "file_system.h"
#include "main_form.h"
#include "path_text.h"
#include "script_text.h"

namespace vorn {

namespace {

// Marks a run in progress for its whole length, errors included: the Update button does
// nothing meanwhile (a launched program's wait serves the window's events).
class RunScope {
public:
    explicit RunScope(StatusDisplay& status) : status_(status) { status_.SetRunInProgress(true); }
    ~RunScope() { status_.SetRunInProgress(false); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    StatusDisplay& status_;
};

}  // namespace

void TMainForm1::UpdateBtnClick() {
    if (!status_.UpdateEnabled() || status_.RunInProgress() || !VersionIniFile) return;
    RunScope running(status_);
    log_.Write("Update run started");

    ResetProgressBars();
    status_.ClearStatusList();
    status_.Repaint(Element::StatusLB);
    SessionScope session(transfer_, AgentName(), ProxyMode::System);

    int row = -1;
    std::string reply;  // one reply text for the whole run, kept between items
    for (int item = tPrg; item <= tNewFolders; ++item) {
        if (UpdateArray[item].NeedUpDate) UpdateItem(static_cast<TIniSections>(item), row, reply);
        const int32_t overall = status_.Bar(Element::JvXPProgressBar2).Position();
        status_.SetProgressPosition(Element::JvXPProgressBar2, overall + 20);
        status_.Repaint(Element::JvXPProgressBar2);
    }
    status_.SetActivity("Done");
    status_.AddToStatusLB("Finished");
}

void TMainForm1::UpdateItem(TIniSections item, int& row, std::string& reply) {
    const UpdateSections& entry = UpdateArray[item];
    UpdateProgramsVersionINI = true;
    status_.SelectItem(++row);

    const std::string url = internetPath + entry.Path;
    if (!transfer_.IsURLValid(url, reply)) {
        status_.AddToStatusLB("Error in connection: " + reply);
        status_.SetStatusBar(1, "Connection Status: " + reply);
        return;
    }
    status_.SetStatusBar(1, "Connection Status: " + reply);
    status_.SetStatusBar(0, entry.Title);
    const std::string scriptFile = Paths.DownLoadsPath + "UpdateScript.txt";
    if (!transfer_.GetInetFile(url, scriptFile)) {
        status_.AddToStatusLB("Error in getting update script.");
        return;
    }
    status_.AddToStatusLB("Downloading Script for: " + entry.Title);
    UpdateScriptLB = SplitScriptLines(ReadWholeFile(scriptFile).value_or(""));
    Paths.InstallPath = ExtractFilePath(entry.LocalPath);
    Paths.RemotePath = internetPath + ExtractURLPath(entry.Path);

    for (const std::string& line : UpdateScriptLB) {
        CommandInterpreter(line, commands_, status_, UpdateProgramsVersionINI);
    }
    if (UpdateProgramsVersionINI) {
        VersionIniFile->WriteInteger(SectionTitles[item], VersionIniItems[item], entry.Version);
        status_.SetActivity("Done");
    }
}

}  // namespace vorn
