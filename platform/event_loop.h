#pragma once
// The window's event loop, as a command that waits uses it.
namespace vorn {

class LaunchedProcess;

class EventLoop {
  public:
    virtual ~EventLoop() = default;

    // Lets the window handle every event that is waiting, then returns at once.
    virtual void ProcessMessages() = 0;

    // True once the application has been asked to quit (the main window was closed).
    virtual bool Terminated() = 0;

    // Handles the waiting events once; then, while `process` runs and Terminated() is
    // false, serves the window's events, sleeping between them, until one of the two
    // changes. Returns at once after the first pass when the flag is already set.
    virtual void WaitForProcess(LaunchedProcess& process) = 0;
};

}  // namespace vorn
