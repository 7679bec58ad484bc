/*
 * Wraps a spawned process so the Qt event loop notices its end: a read notifier on its end
 * descriptor, or a 100 ms timer without one, triggers CheckEnded.
 */
#include "qt_launched_process.h"

#include <utility>

namespace vorn {

QtLaunchedProcess::QtLaunchedProcess(std::unique_ptr<SpawnedProcess> process)
    : process_(std::move(process)) {
    if (process_->EndDescriptor() >= 0) {
        notifier_ =
            std::make_unique<QSocketNotifier>(process_->EndDescriptor(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { CheckEnded(); });
    } else {
        poll_ = std::make_unique<QTimer>();
        QObject::connect(poll_.get(), &QTimer::timeout, [this] { CheckEnded(); });
        poll_->start(100);
    }
}

void QtLaunchedProcess::CheckEnded() {
    if (process_->Running()) return;
    // The descriptor stays readable after the end: stop watching, or the loop would spin.
    if (notifier_) notifier_->setEnabled(false);
    if (poll_) poll_->stop();
    // Exchanged out before the call, so the callback runs at most once.
    if (auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
}

}  // namespace vorn
