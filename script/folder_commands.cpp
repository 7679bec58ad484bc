// "CreateFolder" and "DeleteFolder".
#include <string_view>
#include <vector>

#include "file_system.h"
#include "path_text.h"
#include "script_commands.h"
#include "vorn_error.h"

namespace vorn {

namespace {

// The folder's listing as the folder commands see it: visible files whose names hold a dot
// (the mask "*.*" taken literally). Makes the folder the current folder, as listing it does.
std::vector<std::string> ListFolder(const std::string& folder) {
    const auto names = ListVisibleFiles(folder);
    if (!names || !SetCurrentDir(folder)) throw VornError("Cannot list folder: " + folder);
    std::vector<std::string> listed;
    for (const std::string& name : *names) {
        if (name.find('.') != std::string::npos) listed.push_back(name);
    }
    return listed;
}

}  // namespace

bool ScriptCommands::CreateFolder(const std::string& CmdString) {
    const std::string Path1 = OneArgument(CmdString);
    if (DirectoryExists(Path1)) {
        Report("Folder Already Exists: " + Path1);
        return true;
    }
    if (CreateDir(Path1)) {
        Report("Create Folder: " + Path1);
        return true;
    }
    Report("Error creating Folder: " + Path1);
    return false;
}

bool ScriptCommands::DeleteFolder(const std::string& CmdString) {
    const std::string Path1 = OneArgument(CmdString);
    if (!DirectoryExists(Path1)) {
        Report("Folder to Delete does not Exist: " + Path1);
        return true;
    }

    // Listing changes the current folder: a relative path must not change its meaning.
    const std::string folder = AbsolutePath(Path1);
    const std::vector<std::string> listed = ListFolder(folder);
    if (!listed.empty()) {
        // The folder stays, with whatever the listing left out; a second line removes it.
        std::vector<std::string> files;
        for (const std::string& name : listed) files.push_back(WithTrailingSlash(folder) + name);
        if (!files_.Delete(files)) {
            Report("Could not delete all temp files from: " + paths_.TempPath);
        }
        return true;
    }

    if (!SetCurrentDir(paths_.TempPath)) {
        throw VornError("Cannot change to folder: " + paths_.TempPath);
    }
    if (RemoveDir(folder)) {
        Report("Deleted Folder: " + Path1);
        return true;
    }
    Report("Error Deleting Folder:" + Path1);
    return false;
}

}  // namespace vorn
