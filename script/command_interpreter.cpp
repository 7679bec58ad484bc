/*
 * Matches one script line to a command word of CommandsArray and calls that entry's handler
 * through its member pointer, reporting to StatusDisplay. FindCommand tries the table's words in
 * order through IsWholeWord, so table order, not place in the line, decides which command wins.
 */
#include "command_interpreter.h"

namespace vorn {

bool IsWholeWord(std::string_view line, std::string_view word) {
    // A word that straddles the 255th character cannot match, but one ending exactly there does,
    // since the cut end counts as a word end.
    line = line.substr(0, kScriptLineLimit);
    if (word.empty()) return false;
    // Every occurrence is tried, so "CopyFileX CopyFile" still finds the second. Only a space
    // separates words, so a tab or "%" next to the word blocks a match.
    for (size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const size_t end = at + word.size();
        const bool startsWord = at == 0 || line[at - 1] == ' ';
        const bool endsWord = end == line.size() || line[end] == ' ';
        if (startsWord && endsWord) return true;
    }
    return false;
}

TCommands FindCommand(std::string_view line) {
    if (!line.empty() && line.front() == '#') return tNone;
    for (const CommandEntry& entry : CommandsArray) {
        if (IsWholeWord(line, entry.word)) return entry.command;
    }
    return tNone;
}

void CommandInterpreter(const std::string& CommandStr, CommandHandlers& handlers,
                        StatusDisplay& status, bool& UpdateProgramsVersionINI) {
    if (!CommandStr.empty() && CommandStr.front() == '#') return;
    const TCommands found = FindCommand(CommandStr);
    if (found == tNone) {
        status.AddToStatusLB(kUnrecognisedCommand);
        status.AddToStatusLB(CommandStr);
    } else {
        // The table follows enum order from tDownLoad, so tCopy (3) minus tDownLoad (1) gives
        // index 2, the CopyFile entry.
        const CommandEntry& entry = CommandsArray[found - tDownLoad];
        status.SetActivity(entry.activity);
        // Once cleared, the flag stays false, since a later successful line never sets it back.
        if (!(handlers.*entry.handler)(CommandStr)) UpdateProgramsVersionINI = false;
    }
    status.Repaint(Element::Window);
}

}  // namespace vorn
