#pragma once
// Starting a file: a program is run, any other file is opened by the application the
// desktop associates with it.
#include <functional>
#include <memory>
#include <string>

namespace vorn {

// A started process to wait for. Destroying it never ends the process: a program left
// running goes on after the updater has stopped waiting.
class LaunchedProcess {
  public:
    virtual ~LaunchedProcess() = default;

    // True while the process runs; false once it has ended, whatever its exit code.
    virtual bool Running() = 0;

    // `onEnd` is called once, from the event loop of the thread that launched it, when the
    // process has ended. An empty function (or a later call) replaces an earlier one.
    virtual void NotifyOnEnd(std::function<void()> onEnd) = 0;
};

struct LaunchResult {
    bool started = false;                      // the file was started or handed over
    std::unique_ptr<LaunchedProcess> process;  // null when there is nothing to wait for
};

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;

    // Starts the file at `path` with the folder that holds it as working folder. A program
    // is started directly, with no command line of its own, and handed back to wait for; a
    // file that is no program is handed to the desktop's opener, which leaves nothing to
    // wait for. `started` is false when the file could not be started.
    virtual LaunchResult Launch(const std::string& path) = 0;
};

}  // namespace vorn
