#pragma once
// Where the user's folders and the running program are. Folder paths end with "/".
#include <string>

namespace vorn {

class SystemFolders {
public:
    virtual ~SystemFolders() = default;

    // The user's application-data folder, with a trailing "/".
    virtual std::string AppDataFolder() = 0;

    // The user's documents folder, with a trailing "/"; looked up anew at each call.
    // "/" alone when it cannot be determined.
    virtual std::string PersonalFolder() = 0;

    // Full path of the running executable, file name included.
    virtual std::string ExecutablePath() = 0;
};

}  // namespace vorn
