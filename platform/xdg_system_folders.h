#pragma once
// SystemFolders from the XDG base and user directories and /proc/self/exe:
//   application data: ${XDG_DATA_HOME:-$HOME/.local/share}/
//   documents:        XDG_DOCUMENTS_DIR of ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs,
//                     else $HOME/
#include "system_folders.h"

namespace vorn {

class XdgSystemFolders : public SystemFolders {
public:
    std::string AppDataFolder() override;
    std::string PersonalFolder() override;
    std::string ExecutablePath() override;
};

// XDG_DOCUMENTS_DIR out of the text of a user-dirs.dirs file, "$HOME" expanded to `home`;
// empty when the file does not set it.
//   XDG_DOCUMENTS_DIR="$HOME/Documents"  ->  home + "/Documents"
std::string DocumentsDirFromUserDirs(const std::string& text, const std::string& home);

}  // namespace vorn
