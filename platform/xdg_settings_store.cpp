/*
 * Keeps the updater's string settings in profile files under one section. A read asks the user's
 * file first and then each system folder's file in turn, and returns the first value found. A
 * write goes only to the user's file, after its folder has been made. Both go through IniFile, and
 * a write error comes back as VornError with a fixed message.
 */
#include "xdg_settings_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "environment.h"
#include "file_system.h"
#include "ini_file.h"
#include "path_text.h"
#include "vorn_error.h"

namespace vorn {

// The environment is read once here, so later changes to XDG_CONFIG_HOME or XDG_CONFIG_DIRS do not
// reach this store.
XdgSettingsStore::XdgSettingsStore()
    : XdgSettingsStore(EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config"),
                       SplitPathList(EnvOr("XDG_CONFIG_DIRS", "/etc/xdg"))) {}

XdgSettingsStore::XdgSettingsStore(std::string userConfigDir,
                                   std::vector<std::string> systemConfigDirs)
    : userDir_(std::move(userConfigDir)), systemDirs_(std::move(systemConfigDirs)) {}

std::string XdgSettingsStore::UserFile() const {
    return WithTrailingSlash(userDir_) + kRelativeFile;
}

std::string XdgSettingsStore::ReadString(std::string_view name, std::string_view def) {
    // A control character cannot survive the profile reader's trimming, so it marks "missing".
    static const std::string kMissing = "\x01";
    // The user's file comes first, so its value wins; with system dirs {"/etc/a", "/etc/b"} the
    // order is user, /etc/a, /etc/b.
    std::vector<std::string> files{UserFile()};
    for (const auto& dir : systemDirs_) files.push_back(WithTrailingSlash(dir) + kRelativeFile);
    for (const auto& file : files) {
        std::string value = IniFile(file).ReadString(kSection, name, kMissing);
        // Any returned text other than the marker ends the search; only the marker moves on to the
        // next file.
        if (value != kMissing) return value;
    }
    return std::string(def);
}

void XdgSettingsStore::WriteString(std::string_view name, std::string_view value) {
    const std::string file = UserFile();
    const std::string folder = ExtractFilePath(file);
    std::error_code ec;
    // The error code is not looked at. Whether the folder exists afterwards is checked instead, so
    // a folder that was already there is no error.
    std::filesystem::create_directories(folder, ec);
    if (!DirectoryExists(folder)) throw VornError("Unable to create key '" + file + "'");
    try {
        IniFile(file).WriteString(kSection, name, value);
    } catch (const VornError&) {
        // The reader's VornError text is replaced by this message naming the file; other exception
        // types pass through unchanged.
        throw VornError("Unable to open key \"HKEY_LOCAL_MACHINE\\" + file + "\" for write");
    }
}

}  // namespace vorn
