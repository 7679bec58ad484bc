/*
 * Builds the command handlers from a ScriptServices bundle by keeping references to each service.
 * OneArgument reads a line's whole argument text through GetOneWord, and Expand passes it through
 * SearchDefaultVars.
 */
#include "script_commands.h"

#include "line_syntax.h"

namespace vorn {

ScriptCommands::ScriptCommands(ScriptServices services, const PathValues& paths)
    : status_(services.status),
      folders_(services.folders),
      files_(services.files),
      launcher_(services.launcher),
      events_(services.events),
      transfer_(services.transfer),
      bundles_(services.bundles),
      paths_(paths) {}

std::string ScriptCommands::Expand(const std::string& word) const {
    // paths_ is a reference, so values the owner changes between items take effect at the next
    // expansion.
    return SearchDefaultVars(word, paths_, folders_);
}

std::string ScriptCommands::OneArgument(const std::string& CmdString) const {
    std::string Word1;
    GetOneWord(CmdString, Word1);
    return Expand(Word1);
}

}  // namespace vorn
