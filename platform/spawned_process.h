#pragma once
// A child process started directly (no shell) and the handle to wait for it, for the Linux
// launchers. Not copyable; destroying it closes the handle and reaps the child when it has
// ended, but never ends a child that still runs.
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class SpawnedProcess {
  public:
    // Starts `argv[0]` with the arguments `argv[1...]`, in the folder `folder`, with the
    // signal mask and dispositions reset. With `searchPath`, a name without "/" is looked
    // up in PATH. Null when it could not be started (missing, not executable, not a
    // program the kernel can run).
    static std::unique_ptr<SpawnedProcess> Start(const std::vector<std::string>& argv,
                                                 const std::string& folder, bool searchPath);

    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    // True while the child runs; reaps it once it has ended.
    bool Running();

    // A descriptor that becomes readable when the child ends, for an event loop to watch;
    // -1 when there is none and Running() must be polled.
    int EndDescriptor() const { return pidfd_; }

    int Pid() const { return pid_; }

  private:
    SpawnedProcess(int pid, int pidfd) : pid_(pid), pidfd_(pidfd) {}

    int pid_;
    int pidfd_;
    bool ended_ = false;
};

}  // namespace vorn
