#include "replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "path_text.h"

namespace vorn {

namespace {

void SyncFolder(const std::string& folder) {
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Calls make(name) with hidden names in `folder` that no file is likely to have, until one
// is not taken. `make` returns false and leaves errno set when it fails.
template <typename Make>
bool MakeUnique(const std::string& folder, std::string& name, Make make) {
    static std::atomic<uint64_t> counter{0};
    static const uint64_t seed = std::random_device{}() ^ static_cast<uint64_t>(::getpid()) << 32;
    char suffix[16];
    for (int attempt = 0; attempt < 100; ++attempt) {
        const uint64_t n = seed + counter.fetch_add(1) * 0x9E3779B97F4A7C15ull;
        std::snprintf(suffix, sizeof suffix, "%012llx",
                      static_cast<unsigned long long>(n & 0xFFFFFFFFFFFFull));
        name = folder + ".vorn-" + suffix;
        if (make(name)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

std::atomic<bool> namedFilesOnly{false};

// Unnamed files are linked into place through their /proc entry.
bool CanLinkUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can && !namedFilesOnly;
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

void ReplacingFile::UseNamedFilesOnly(bool namedOnly) {
    namedFilesOnly = namedOnly;
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Fail(int code) {
    error_ = std::generic_category().message(code);
    return false;
}

bool ReplacingFile::Create(const std::string& target) {
    Discard();
    placeFailed_ = false;
    target_ = ToNativePath(target);
    if (target_.empty()) return Fail(ENOENT);
    const std::string folder = ExtractFilePath(target_);
    struct stat st {};
    if (target_.back() == '/') {
        return Fail(::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    }
    // An unnamed file first: nothing of it can be seen, and nothing is left if the program
    // dies before Commit.
    if (CanLinkUnnamedFiles()) {
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Fail(errno);
    }
    // A file system without unnamed files: a hidden temporary name then.
    const bool made = MakeUnique(folder, temp_, [this](const std::string& name) {
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd_ >= 0;
    });
    if (!made) {
        temp_.clear();
        return Fail(errno);
    }
    return true;
}

bool ReplacingFile::Write(const char* data, size_t size) {
    if (fd_ < 0) return Fail(EBADF);
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(errno);
        if (n == 0) return Fail(EIO);
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReplacingFile::WriteAt(int64_t offset, const char* data, size_t size) {
    if (fd_ < 0) return Fail(EBADF);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(errno);
        if (n == 0) return Fail(EIO);
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

bool ReplacingFile::TakeOldPermissions() {
    struct stat st {};
    if (::lstat(target_.c_str(), &st) != 0) return true;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return !S_ISREG(st.st_mode) || ::fchmod(fd_, st.st_mode & 07777) == 0;
}

bool ReplacingFile::Place() {
    if (temp_.empty()) {
        const std::string self = ProcPath(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST || !TakeOldPermissions()) return false;
        // A file is there: give ours a name beside it, then rename it over it.
        const bool linked = MakeUnique(ExtractFilePath(target_), temp_, [&](const std::string& n) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, n.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (!linked) {
            temp_.clear();
            return false;
        }
    } else if (!TakeOldPermissions()) {
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

bool ReplacingFile::Commit(bool durable) {
    if (fd_ < 0) return Fail(EBADF);
    if (durable && ::fsync(fd_) != 0) {
        const int code = errno;
        Discard();
        return Fail(code);
    }
    if (!Place()) {
        const int code = errno;
        placeFailed_ = true;
        Discard();
        return Fail(code);
    }
    // The data is in place; a late write error (some file systems report one only here)
    // still fails the commit.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return Fail(errno);
    if (durable) SyncFolder(ExtractFilePath(target_));
    return true;
}

void ReplacingFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace vorn
