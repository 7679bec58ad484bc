#pragma once
// A child process for tests that start the real programs. Killed and reaped at destruction.
#include <sys/types.h>
#include <time.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorn::test {

class ChildProcess {
public:
    // Starts argv[0] with the current environment plus `env` (a value overrides).
    ChildProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code, or nullopt when the process has not ended within `timeout`
    // (or was ended by a signal: then -signal).
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    void Kill(int signal);
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Polls `condition` every 20 ms until it holds or `timeout` passes.
template <typename F>
bool WaitFor(F condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        struct timespec ts {0, 20'000'000};
        nanosleep(&ts, nullptr);
    }
    return true;
}

}  // namespace vorn::test
