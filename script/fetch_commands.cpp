// "DownLoad" and "UnZip": payload from the update server, and bundles unpacked.
#include "file_system.h"
#include "line_syntax.h"
#include "path_text.h"
#include "script_commands.h"

namespace vorn {

bool ScriptCommands::DownLoad(const std::string& CmdString) {
    std::string Word1, Word2;
    if (!GetTwoWords(CmdString, Word1, Word2)) return false;
    const std::string Path1 = Expand(Word1);  // the URL
    const std::string Path2 = Expand(Word2);  // the local file
    Report("Downloading File: " + ExtractFileName(Path2));
    if (transfer_.GetInetFile(Path1, Path2)) {
        Report("Finished Downloading");
        return true;
    }
    Report("Error in Downloading File: " + ExtractFileName(Path2));
    return false;
}

bool ScriptCommands::UnZip(const std::string& CmdString) {
    std::string Word1, Word2;
    if (!GetTwoWords(CmdString, Word1, Word2)) return false;
    const std::string Path1 = Expand(Word1);  // the bundle
    const std::string Path2 = Expand(Word2);  // its folder part is the destination
    Report("Extracting files");
    if (!FileExists(Path1)) {
        Report("Can NOT find downloaded file for Extracting Update Files");
        return false;
    }
    try {
        bundles_.DecompressFile(Path1, ExtractFilePath(Path2), true, false);
    } catch (const std::exception&) {
        // The reader's own text is not shown; every error of it means the same to the user.
        Report("Can NOT Extract Update Files");
        return false;
    }
    return true;
}

}  // namespace vorn
