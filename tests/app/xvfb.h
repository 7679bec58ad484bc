#pragma once
// An X server of the test's own (Xvfb on a free display number, which it picks itself and
// reports through -displayfd), and screenshots of its whole screen.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace vorn::test {

class Xvfb {
  public:
    static constexpr const char* kProgram = "/usr/bin/Xvfb";
    static constexpr const char* kImport = "/usr/bin/import";

    // Starts the server with one 1024 x 768 screen; Display() is empty when it did not
    // come up within `timeout`.
    explicit Xvfb(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{kProgram, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"});
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (::poll(&p, 1, static_cast<int>(timeout.count())) == 1 &&
               ::read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }

    const std::string& Display() const { return display_; }

    // The whole screen into `png`; false when it could not be taken.
    bool Screenshot(const std::string& png) const {
        ChildProcess import({kImport, "-display", display_, "-window", "root", png});
        return import.Wait(std::chrono::seconds(20)) == 0;
    }

  private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace vorn::test
