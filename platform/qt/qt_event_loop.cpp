#include "qt_event_loop.h"

#include <QCoreApplication>
#include <QEvent>

#include "program_launcher.h"

namespace vorn {

QtEventLoop::QtEventLoop(QWidget* mainWindow) : mainWindow_(mainWindow) {
    if (mainWindow) mainWindow->installEventFilter(this);
}

void QtEventLoop::ProcessMessages() {
    QCoreApplication::processEvents();
}

void QtEventLoop::Terminate() {
    terminated_ = true;
    if (waiting_) waiting_->quit();
}

bool QtEventLoop::eventFilter(QObject* watched, QEvent* event) {
    // Closing is always allowed, so the close event itself is the request to quit.
    if (watched == mainWindow_ && event->type() == QEvent::Close) Terminate();
    return false;
}

void QtEventLoop::WaitForProcess(LaunchedProcess& process) {
    ProcessMessages();
    if (terminated_) return;

    QEventLoop loop;
    // Set before the check: an end seen later reaches the loop, one seen earlier the check.
    process.NotifyOnEnd([&loop] { loop.quit(); });
    if (process.Running()) {
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
        // Only an application that is quitting ends the loop while the process runs on.
        if (process.Running()) terminated_ = true;
    }
    process.NotifyOnEnd(nullptr);
}

}  // namespace vorn
