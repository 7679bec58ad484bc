#include "replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "path_text.h"

namespace vorn {

namespace {

// The permissions a file created now would get.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Fail(int code) {
    error_ = std::generic_category().message(code);
    return false;
}

bool ReplacingFile::Create(const std::string& target) {
    Discard();
    target_ = ToNativePath(target);
    if (target_.empty()) return Fail(ENOENT);
    mode_t mode = NewFileMode();
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
        if (S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    } else if (target_.back() == '/') {
        return Fail(ENOENT);
    }

    std::string tmpl = ExtractFilePath(target_) + ".vorn-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return Fail(errno);
    if (::fchmod(fd, mode) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        return Fail(code);
    }
    fd_ = fd;
    temp_ = std::move(tmpl);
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

bool ReplacingFile::Commit(bool durable) {
    if (fd_ < 0) return Fail(EBADF);
    if (durable && ::fsync(fd_) != 0) {
        const int code = errno;
        Discard();
        return Fail(code);
    }
    // A late write error (a full disk on some file systems) shows only at close.
    const int closed = ::close(fd_);
    const int closeCode = errno;
    fd_ = -1;
    if (closed != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int code = closed != 0 ? closeCode : errno;
        Discard();
        return Fail(code);
    }
    temp_.clear();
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
