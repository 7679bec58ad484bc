#pragma once
// SystemFolders with folders the test sets; counts the look-ups of the personal folder.
#include <string>

#include "system_folders.h"

namespace vorn::test {

class FixedFolders : public SystemFolders {
  public:
    std::string appData = "/data/";
    std::string personal = "/home/user/Documents/";
    std::string exe = "/opt/vorn/VORNUpdater";
    int personalLookups = 0;

    std::string AppDataFolder() override { return appData; }
    std::string PersonalFolder() override {
        ++personalLookups;
        return personal;
    }
    std::string ExecutablePath() override { return exe; }
};

}  // namespace vorn::test
