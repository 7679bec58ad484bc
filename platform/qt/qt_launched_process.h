#pragma once
// A process started by the Linux launcher, watched from the Qt event loop of the thread that
// made it: the end of the process wakes the loop (no polling, unless the kernel gave no
// process descriptor; then a 100 ms timer checks). The process is reaped as soon as the loop
// sees it end, whether anyone waits for it or not.
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "program_launcher.h"
#include "spawned_process.h"

namespace vorn {

class QtLaunchedProcess : public LaunchedProcess {
  public:
    explicit QtLaunchedProcess(std::unique_ptr<SpawnedProcess> process);

    bool Running() override { return process_->Running(); }
    void NotifyOnEnd(std::function<void()> onEnd) override { onEnd_ = std::move(onEnd); }

    int Pid() const { return process_->Pid(); }

  private:
    void CheckEnded();

    std::unique_ptr<SpawnedProcess> process_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> poll_;
    std::function<void()> onEnd_;
};

}  // namespace vorn
