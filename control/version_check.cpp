// The updater's check for a newer version of itself, which also learns the server's base URL.
#include "file_system.h"
#include "main_form.h"

namespace vorn {

void TMainForm1::UpdaterVersionCheck() {
    const std::string versionFile = ExecutableFolder() + "Version.ini";
    if (!FileExists(versionFile)) {
        status_.AddToStatusLB("Error -- Updater program version file could not be found!");
        return;
    }
    UpdaterVersionIniFile.emplace(versionFile);
    const int32_t installed = UpdaterVersionIniFile->ReadInteger("Program", "Updater", 0);
    CheckUpdaterVersion(static_cast<uint16_t>(installed));
}

void TMainForm1::CheckUpdaterVersion(uint16_t /*installedVersion*/) {
    // The probe and fetch of the server's copy come with the HTTP transfer.
}

}  // namespace vorn
