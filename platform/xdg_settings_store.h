#pragma once
// Settings in profile files: section [Software\Trevandel\Updater] of Trevandel/Updater.conf.
// Reads look in ${XDG_CONFIG_HOME:-$HOME/.config} first, then in each folder of
// ${XDG_CONFIG_DIRS:-/etc/xdg}; writes go to the user's file, whose folder is created.
#include <string>
#include <vector>

#include "settings_store.h"

namespace vorn {

class XdgSettingsStore : public SettingsStore {
public:
    static constexpr const char* kSection = "Software\\Trevandel\\Updater";
    static constexpr const char* kRelativeFile = "Trevandel/Updater.conf";

    // Takes the folders from the environment at construction.
    XdgSettingsStore();
    XdgSettingsStore(std::string userConfigDir, std::vector<std::string> systemConfigDirs);

    std::string ReadString(std::string_view name, std::string_view def) override;
    void WriteString(std::string_view name, std::string_view value) override;

    std::string UserFile() const;

private:
    std::string userDir_;
    std::vector<std::string> systemDirs_;
};

}  // namespace vorn
