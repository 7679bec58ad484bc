#pragma once
// The application's event loop for commands that wait. A wait runs a nested QEventLoop that
// sleeps until an event comes: the window stays responsive and the processor idle. The
// terminate flag is set when the main window gets its close event, by Terminate(), or when
// the application quits while a wait runs. Needs a QApplication (a QCoreApplication will
// do without a window).
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "event_loop.h"

namespace vorn {

class QtEventLoop : public QObject, public EventLoop {
  public:
    // `mainWindow`: the window whose closing sets the terminate flag; not owned, may be null.
    explicit QtEventLoop(QWidget* mainWindow = nullptr);

    void ProcessMessages() override;
    bool Terminated() override { return terminated_; }
    void WaitForProcess(LaunchedProcess& process) override;

    // Sets the terminate flag and ends a wait in progress.
    void Terminate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> mainWindow_;
    QPointer<QEventLoop> waiting_;
    bool terminated_ = false;
};

}  // namespace vorn
