// "RunPrg".
#include "file_system.h"
#include "script_commands.h"

namespace vorn {

bool ScriptCommands::RunProgram(const std::string& CmdString) {
    const std::string Path1 = OneArgument(CmdString);
    if (!FileExists(Path1)) {
        Report("Can NOT run file, does not exist: " + Path1);
        return false;
    }
    Report("Run program: " + Path1);
    LaunchResult launched = launcher_.Launch(Path1);
    if (!launched.started) {
        Report("Error runnging program: " + Path1);
        return false;
    }
    // A file handed to its opener leaves nothing to wait for.
    if (launched.process) events_.WaitForProcess(*launched.process);
    Report("Finished Running: " + Path1);
    return true;
}

}  // namespace vorn
