#include "spawned_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "path_text.h"

extern char** environ;

namespace vorn {

namespace {

// posix_spawn attributes and file actions, released on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;

    SpawnSetup() {
        ::posix_spawnattr_init(&attr);
        ::posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::unique_ptr<SpawnedProcess> SpawnedProcess::Start(const std::vector<std::string>& argv,
                                                      const std::string& folder, bool searchPath) {
    if (argv.empty() || argv[0].empty()) return nullptr;
    SpawnSetup setup;
    // The updater's own signal handling must not reach the child.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&setup.attr, &none);
    ::posix_spawnattr_setsigdefault(&setup.attr, &all);
    ::posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (!folder.empty()) {
        ::posix_spawn_file_actions_addchdir_np(&setup.actions, ToNativePath(folder).c_str());
    }

    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (std::string& arg : args) raw.push_back(arg.data());
    raw.push_back(nullptr);

    pid_t pid = -1;
    const int rc =
        searchPath ? ::posix_spawnp(&pid, raw[0], &setup.actions, &setup.attr, raw.data(), environ)
                   : ::posix_spawn(&pid, raw[0], &setup.actions, &setup.attr, raw.data(), environ);
    if (rc != 0) return nullptr;

    // -1 (no descriptor left, or a kernel before 5.3) leaves the child to be polled.
    // Called directly: glibc 2.36's <sys/pidfd.h> cannot be used from C++.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    return std::unique_ptr<SpawnedProcess>(new SpawnedProcess(pid, pidfd));
}

SpawnedProcess::~SpawnedProcess() {
    Running();
    if (pidfd_ >= 0) ::close(pidfd_);
}

bool SpawnedProcess::Running() {
    if (ended_) return false;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    // Someone else reaping our child (r < 0, ECHILD) also means it has ended.
    ended_ = r != 0;
    return !ended_;
}

}  // namespace vorn
