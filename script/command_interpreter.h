#pragma once
// The interpreter of one update script line: comment lines are skipped; otherwise the first
// command word of the table (in table order) that stands in the line as a whole word picks
// the handler, whatever place it has in the line.
//
//   "CopyFile a b"                 -> CopyFile
//   "CopyFile a b # DownLoad later" -> DownLoad (earlier in the table, a whole word)
//   "UnZip %DownLoadsPath%x.bin %InstallPath%" -> UnZip ("%DownLoadsPath%" holds no whole word)
#include <array>
#include <string>
#include <string_view>

#include "command_handlers.h"
#include "status_display.h"

namespace vorn {

enum TCommands { tNone, tDownLoad, tUnZip, tCopy, tCreateFolder, tDeleteFile, tRunPrg, tDeleteFolder };

struct CommandEntry {
    TCommands command;
    const char* word;      // the command word, matched with regard to case
    const char* activity;  // the activity label's text while it runs
    bool (CommandHandlers::*handler)(const std::string&);
};

// In search order: the order decides which command runs when a line holds several words.
inline constexpr std::array<CommandEntry, 7> CommandsArray = {{
    {tDownLoad, "DownLoad", "Downloading", &CommandHandlers::DownLoad},
    {tUnZip, "UnZip", "Extracting files", &CommandHandlers::UnZip},
    {tCopy, "CopyFile", "Coping", &CommandHandlers::CopyFile},
    {tCreateFolder, "CreateFolder", "Creating Folder", &CommandHandlers::CreateFolder},
    {tDeleteFile, "DeleteFile", "Deleting File", &CommandHandlers::DeleteFile},
    {tRunPrg, "RunPrg", "Running Program", &CommandHandlers::RunProgram},
    {tDeleteFolder, "DeleteFolder", "Deleting Folder", &CommandHandlers::DeleteFolder},
}};

inline constexpr size_t kScriptLineLimit = 255;
inline constexpr const char* kUnrecognisedCommand = "Error - Could not procress command:";

// True when `word` occurs in the first 255 characters of `line` with a space or the
// line's (cut) start before it and a space or the cut line's end after it.
bool IsWholeWord(std::string_view line, std::string_view word);

// The command a line names by the whole-word rule, tNone when none; a comment line ("#"
// first) names none.
TCommands FindCommand(std::string_view line);

// Runs one script line: the found command's activity text (redrawn at once), its handler,
// and a cleared `UpdateProgramsVersionINI` when the handler fails; for a line naming no
// command, "Error - Could not procress command:" and the line itself in the status list.
// Every line that is not a comment ends with a repaint of the whole window. Errors raised
// by a handler pass through.
void CommandInterpreter(const std::string& CommandStr, CommandHandlers& handlers,
                        StatusDisplay& status, bool& UpdateProgramsVersionINI);

}  // namespace vorn
