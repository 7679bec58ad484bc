#pragma once
// Platform services for tests that never use them: every file operation and launch fails,
// and the event loop has nothing to serve.
#include <string>
#include <vector>

#include "event_loop.h"
#include "program_launcher.h"
#include "shell_file_operations.h"

namespace vorn::test {

class InertFileOperations : public ShellFileOperations {
public:
    bool Copy(const std::string&, const std::string&) override { return false; }
    bool Delete(const std::vector<std::string>&) override { return false; }
};

class InertLauncher : public ProgramLauncher {
public:
    LaunchResult Launch(const std::string&) override { return {}; }
};

class InertEventLoop : public EventLoop {
public:
    void ProcessMessages() override {}
    bool Terminated() override { return false; }
    void WaitForProcess(LaunchedProcess&) override {}
};

}  // namespace vorn::test
