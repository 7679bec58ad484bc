/*
 * Predicts what the updater does with each script line, without running anything. CheckScript
 * numbers the lines, marks those that start with "#" as comments, and passes the rest to
 * CheckCommandLine. CheckCommandLine finds the command, compares it with the line's first word,
 * and checks the line length, "#" placement, tabs and argument count. It then passes each argument
 * to CheckArgument, which notes the leading variable and warns about unknown names and about
 * variable names later in the text. Everything lands in the LineCheck's action, notes and
 * warnings.
 */
#include "script_checker.h"

#include "command_interpreter.h"
#include "line_syntax.h"
#include "path_variables.h"
#include "same_text.h"
#include "script_text.h"

namespace vorn {

namespace {

const char* VariableMeaning(TVars var) {
    switch (var) {
        case tRemote: return "the item's folder on the update server";
        case tInstall: return "the folder of the item's installed location";
        case tDownLoadVar: return "the DownLoads folder beside the updater";
        case tTemp: return "the Temp folder beside the updater";
        case tPersonalPath: return "the user's documents folder";
        case tAppDataDown: return "the updater's downloads folder in the user's data folder";
        case tAppDataTemp: return "the updater's temporary folder in the user's data folder";
        case tNoneVars: break;
    }
    return "";
}

// Only these three are checked with GetTwoWords; every other command is checked with the whole
// argument text.
bool TakesTwoArguments(TCommands command) {
    return command == tDownLoad || command == tUnZip || command == tCopy;
}

// The line's first word as the author meant it: leading blanks dropped, up to a space.
std::string FirstWord(std::string_view line) {
    // An empty or all-space line gives an empty word. Only spaces are skipped and split on, so a
    // tab after the command stays inside the word, which the tab check relies on. Without a later
    // space, find gives npos and substr runs to the end: "RunPrg" gives "RunPrg".
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return std::string(line.substr(start, line.find(' ', start) - start));
}

void CheckArgument(LineCheck& check, const std::string& label, const std::string& argument) {
    check.notes.push_back(label + ": \"" + argument + "\"");
    // A present name whose var is tNoneVars is warned about, because SearchDefaultVars turns such
    // an argument into "".
    const LeadingVariable lead = ParseLeadingVariable(argument);
    if (lead.present && lead.var != tNoneVars) {
        check.notes.push_back("  " + lead.name + " is " + VariableMeaning(lead.var));
    } else if (lead.present) {
        check.warnings.push_back(label + " begins with \"" + lead.name +
                                 "\", which is no path variable (names are case-sensitive, "
                                 "with a closing \"%\"): the argument expands to nothing");
    }
    // Any name found after the leading variable is kept as text. For "%TempPath%%InstallPath%" the
    // rest "%InstallPath%" draws a warning.
    const std::string& rest = lead.present ? lead.remaining : argument;
    for (int var = tRemote; var <= tAppDataTemp; ++var) {
        if (rest.find(DefaultVarsArray[var]) != std::string::npos) {
            check.warnings.push_back(label + ": only a path variable at the start is expanded; \"" +
                                     std::string(DefaultVarsArray[var]) + "\" stays as text");
        }
    }
}

void CheckCommandLine(LineCheck& check) {
    const std::string& line = check.line;
    if (line.size() > kScriptLineLength) {
        check.warnings.push_back("the line has " + std::to_string(line.size()) +
                                 " characters; only the first 255 are read");
    }
    const std::string cut = line.substr(0, kScriptLineLength);
    const std::string first = FirstWord(cut);
    // FindCommand gets the whole line, not the first word, so its result is compared with the
    // first word below.
    const TCommands found = FindCommand(line);
    if (first.find('\t') != std::string::npos) {
        check.warnings.push_back("a tab follows the command word: only a space separates words");
    }
    if (found == tNone) {
        check.action = "no command: the updater reports \"" + std::string(kUnrecognisedCommand) +
                       "\" and the line, and goes on";
        // A first word that SameText matches but that is spelt differently gets a hint naming the
        // exact command word.
        for (const CommandEntry& entry : CommandsArray) {
            if (SameText(first, entry.word) && first != entry.word) {
                check.warnings.push_back("\"" + first + "\" is not a command word; letter case "
                                         "matters: write \"" + entry.word + "\"");
            }
        }
        check.warnings.push_back("the line names no command");
        return;
    }
    // found - tDownLoad is the entry's index, so this needs CommandsArray in TCommands order
    // starting at tDownLoad.
    const CommandEntry& entry = CommandsArray[found - tDownLoad];
    check.action = std::string("runs ") + entry.word;
    if (first != entry.word) {
        check.warnings.push_back("the whole word \"" + std::string(entry.word) +
                                 "\" stands in the arguments or the comment, so " + entry.word +
                                 " runs" + (first.empty() ? "" : ", not \"" + first + "\""));
    }
    // For "CopyFile a#b c" the "#" is at index 10 after 'a', giving "column 11". The hash > 0 test
    // keeps cut[hash - 1] in range. Only the first "#" is checked.
    const size_t hash = cut.find('#');
    if (hash != std::string::npos && hash > 0 && cut[hash - 1] != ' ') {
        check.warnings.push_back("\"#\" at column " + std::to_string(hash + 1) +
                                 " ends the arguments: a path cannot hold \"#\"");
    }
    if (TakesTwoArguments(found)) {
        std::string Word1, Word2;
        // With no second argument the check stops here and notes no arguments.
        if (!GetTwoWords(line, Word1, Word2)) {
            check.warnings.push_back(std::string(entry.word) +
                                     " needs two arguments separated by a space: it fails");
            return;
        }
        CheckArgument(check, "argument 1", Word1);
        CheckArgument(check, "argument 2", Word2);
        return;
    }
    std::string Word1;
    // GetOneWord always succeeds, so its result is not checked.
    GetOneWord(line, Word1);
    CheckArgument(check, "argument", Word1);
    // A " /" or " -" inside the text looks like program parameters, but it is read as part of the
    // path.
    if (found == tRunPrg && (Word1.find(" /") != std::string::npos ||
                             Word1.find(" -") != std::string::npos)) {
        check.warnings.push_back("RunPrg passes no parameters: the whole text is the file's path");
    }
}

}  // namespace

std::vector<LineCheck> CheckScript(std::string_view text) {
    std::vector<LineCheck> checks;
    int number = 0;
    for (const std::string& line : SplitScriptLines(text)) {
        LineCheck check;
        check.number = ++number;
        check.line = line;
        // Only a "#" in the very first column makes a comment. An indented "#" or an empty line
        // goes through CheckCommandLine and is reported as no command.
        if (!line.empty() && line.front() == '#') {
            check.action = "comment";
        } else {
            CheckCommandLine(check);
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace vorn
