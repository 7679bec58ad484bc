#pragma once
// What the fuzz targets share.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorn::fuzz {

// Ends the run as a finding, naming the property that failed, so the log explains itself.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A folder of the fuzz target's own, made at the first call on a memory file system when
// there is one (so each run's file writes and syncs stay cheap) and removed when the process
// ends normally; a run that stops on a finding leaves it for a look.
inline const std::filesystem::path& WorkFolder(const char* prefix) {
    static const std::filesystem::path folder = [prefix] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string name = std::string(base) + "/" + prefix + "-XXXXXX";
        if (!::mkdtemp(name.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(name);
    }();
    // Registered once `folder` is made, so it runs while `folder` still lives.
    static const int cleanup = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    (void)cleanup;
    return folder;
}

}  // namespace vorn::fuzz
