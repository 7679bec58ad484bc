// The updater's check for a newer version of itself, which also learns the server's base URL.
#include "file_system.h"
#include "main_form.h"

namespace vorn {

void TMainForm1::UpdaterVersionCheck() {
    const std::string versionFile = ExecutableFolder() + "Version.ini";
    // On this path UpdaterVersionIniFile stays empty and internetPath is never set, so later item
    // URLs carry no base.
    if (!FileExists(versionFile)) {
        status_.AddToStatusLB("Error -- Updater program version file could not be found!");
        return;
    }
    UpdaterVersionIniFile.emplace(versionFile);
    const int32_t installed = UpdaterVersionIniFile->ReadInteger("Program", "Updater", 0);
    // The cast keeps the low 16 bits, e.g. -1 becomes 65535 and 65537 becomes 1.
    CheckUpdaterVersion(static_cast<uint16_t>(installed));
}

void TMainForm1::CheckUpdaterVersion(uint16_t installedVersion) {
    ResetProgressBars();
    status_.ClearStatusList();
    status_.Repaint(Element::StatusLB);
    // The scope closes the session on every way out, including when a call below raises.
    SessionScope session(transfer_, AgentName(), ProxyMode::Direct);

    IniFile& local = *UpdaterVersionIniFile;
    status_.SetWebSiteLink(local.ReadString("Program", "InternetPathUpdateUpdater", "None"));
    const std::string url = local.ReadString("Program", "Path", "None");
    std::string reply;
    if (!transfer_.IsURLValid(url, reply)) {
        status_.AddToStatusLB("Error in connection: " + reply);
        status_.SetStatusBar(1, "Connection Status: " + reply);
    } else {
        status_.SetStatusBar(1, "Connection Status: " + reply);
        status_.SetStatusBar(0, "Updater Check");
        // The download overwrites the local Version.ini that `local` reads. installedVersion was
        // read before the download, so the comparison uses the old value.
        if (transfer_.GetInetFile(url, local.FileName())) CompareWithPublishedVersion(installedVersion);
    }

    session.Close();
    status_.SetStatusBar(1, "Connection Status: Not Connected");
    ResetProgressBars();
}

void TMainForm1::CompareWithPublishedVersion(uint16_t installedVersion) {
    IniFile& fetched = *UpdaterVersionIniFile;
    status_.AppendStatusLine("Downloaded  Updater Version Information");
    status_.Repaint(Element::StatusLB);
    const auto published = static_cast<uint16_t>(fetched.ReadInteger("Program", "updater", 0));
    if (published > installedVersion) {
        status_.AppendStatusLine("There is a newer version of Updater available,");
        status_.AppendStatusLine("Download from: " +
                                 fetched.ReadString("Program", "InternetPathUpdateUpdater", "None"));
        status_.AppendStatusLine(
            "Click link at bottom of window.  Updater must be Closed before updating");
        // The installed number goes back into the downloaded file. For example, with installed 3
        // and published 5, the notice shows and the file's key is set to 3.
        fetched.WriteInteger("Program", "updater", installedVersion);
        status_.ShowUpdateNotice(true);
    } else {
        status_.AppendStatusLine("Updater program is up to date.");
        status_.ShowUpdateNotice(false);
    }
    // internetPath is set only here, so only after a successful download.
    internetPath = fetched.ReadString("Program", "InternetPath", "None");
}

}  // namespace vorn
