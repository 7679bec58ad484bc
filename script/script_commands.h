#pragma once
// The handlers of the script commands. Each takes the whole script line as the interpreter
// passes it (command word and comment tail included), reads its arguments from it, reports
// what happened in the status list, and returns true when the command did its job: a false
// result keeps the item's new version from being recorded. Paths in status lines are shown
// as the script wrote them, variables expanded.
//
// The services and the path values are not owned and must outlive the handlers; the owner
// keeps the path values current (they change from item to item).
#include <string>

#include "command_handlers.h"
#include "event_loop.h"
#include "inet_transfer.h"
#include "path_variables.h"
#include "program_launcher.h"
#include "shell_file_operations.h"
#include "status_display.h"
#include "system_folders.h"
#include "zlib_multiple.h"

namespace vorn {

struct ScriptServices {
    StatusDisplay& status;
    SystemFolders& folders;
    ShellFileOperations& files;
    ProgramLauncher& launcher;
    EventLoop& events;
    InetTransfer& transfer;    // DownLoad fetches through its open session
    TJvZlibMultiple& bundles;  // UnZip unpacks with it
};

class ScriptCommands : public CommandHandlers {
  public:
    ScriptCommands(ScriptServices services, const PathValues& paths);

    // "DownLoad <url> <file>": fetches the URL into the file, which is replaced only by a
    // complete body. False without a status line when the line has no second argument.
    // Errors of the file pass through.
    bool DownLoad(const std::string& CmdString) override;

    // "UnZip <bundle> <path>": unpacks the bundle into the folder part of <path>, each
    // member directly into that folder, replacing files of the same name. Every error of
    // the bundle reader makes the command fail with "Can NOT Extract Update Files".
    bool UnZip(const std::string& CmdString) override;

    // "CopyFile <source> <dest>": copies a file, or the files of a pattern, to a file or
    // into a folder, asking before it replaces or creates anything. False without a
    // status line when the line has no second argument.
    bool CopyFile(const std::string& CmdString) override;

    // "DeleteFile <file>": moves a file, or the files of a pattern, to the trash. A file
    // that is already gone counts as deleted.
    bool DeleteFile(const std::string& CmdString) override;

    // "CreateFolder <folder>": creates one folder level; an existing folder counts as made.
    bool CreateFolder(const std::string& CmdString) override;

    // "DeleteFolder <folder>": moves the folder's visible files that have a dot in their
    // names to the trash and leaves the folder; a folder without such files is removed
    // (it must then be empty). Leaves the process's current folder in the folder, or in
    // TempPath once it was found without such files. Raises VornError when the folder
    // cannot be read or TempPath cannot be entered.
    bool DeleteFolder(const std::string& CmdString) override;

    // "RunPrg <file>": starts the file (the whole argument text is its path) and waits for
    // the program to end while the window goes on handling its events; a file that is no
    // program is opened and not waited for. Any exit code counts as done; so does the
    // window being closed during the wait, which ends the wait.
    bool RunProgram(const std::string& CmdString) override;

  private:
    // An argument with its path variable expanded, values as they are now.
    std::string Expand(const std::string& word) const;
    // The line's whole argument text, expanded.
    std::string OneArgument(const std::string& CmdString) const;
    void Report(const std::string& line) { status_.AddToStatusLB(line); }

    StatusDisplay& status_;
    SystemFolders& folders_;
    ShellFileOperations& files_;
    ProgramLauncher& launcher_;
    EventLoop& events_;
    InetTransfer& transfer_;
    TJvZlibMultiple& bundles_;
    const PathValues& paths_;
};

}  // namespace vorn
