#pragma once
// ProgramLauncher for Linux desktops. A regular file the user may execute is started
// directly (posix_spawn, never a shell) with its absolute path as its only argument and its
// folder as working folder, and handed back to wait for. Any other file is handed, as one
// absolute-path argument, to the desktop's opener (`xdg-open`, looked up in PATH), which is
// not waited for but reaped by the event loop when it ends, so it leaves no zombie.
// Processes are watched by the Qt event loop of the calling thread; needs a
// QCoreApplication.
#include <memory>
#include <string>
#include <vector>

#include "program_launcher.h"

namespace vorn {

class QtLaunchedProcess;

class QtProgramLauncher : public ProgramLauncher {
  public:
    explicit QtProgramLauncher(std::string opener = "xdg-open");
    ~QtProgramLauncher() override;

    LaunchResult Launch(const std::string& path) override;

  private:
    std::string opener_;
    std::vector<std::unique_ptr<QtLaunchedProcess>> openers_;  // kept until they have ended
};

}  // namespace vorn
