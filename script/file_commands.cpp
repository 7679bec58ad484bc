// "CopyFile" and "DeleteFile".
#include "file_pattern.h"
#include "line_syntax.h"
#include "path_text.h"
#include "script_commands.h"

namespace vorn {

// Carries out CopyFile and DeleteFile script lines by handing their arguments to
// ShellFileOperations and reporting each outcome in the status list.
bool ScriptCommands::CopyFile(const std::string& CmdString) {
    std::string Word1, Word2;
    // A line with fewer than two arguments fails without any status message.
    if (!GetTwoWords(CmdString, Word1, Word2)) return false;
    const std::string Path1 = Expand(Word1);
    const std::string Path2 = Expand(Word2);
    if (files_.Copy(Path1, Path2)) {
        Report("Copy File: " + ExtractFileName(Path1));
        return true;
    }
    Report("Error Copying file: " + ExtractFileName(Path1));
    return false;
}

bool ScriptCommands::DeleteFile(const std::string& CmdString) {
    const std::string Path1 = OneArgument(CmdString);
    // A name that matches no file counts as success, so it does not clear
    // UpdateProgramsVersionINI.
    if (!AnyFileMatches(Path1)) {
        Report("File does not exist: " + Path1);
        return true;
    }
    if (files_.Delete({Path1})) {
        Report("Deleted File: " + Path1);
        return true;
    }
    Report("Could not Delete File: " + Path1);
    return false;
}

}  // namespace vorn
