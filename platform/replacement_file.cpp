#include "replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "path_text.h"
#include "vorn_error.h"

namespace vorn {

namespace {

// Large enough that a download reaches the disk in few system calls.
constexpr size_t kBufferSize = 256 * 1024;

std::string ResolvedTarget(const std::string& native) {
    char resolved[PATH_MAX];
    return ::realpath(native.c_str(), resolved) ? resolved : native;
}

// The mode a fresh file gets, or the old file's when the target exists.
mode_t TargetMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& target) {
    const std::string folder = ExtractFilePath(target);
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path, Sync sync)
    : path_(std::move(path)), target_(ResolvedTarget(ToNativePath(path_))), sync_(sync) {
    temp_ = target_ + ".XXXXXX";
    const int fd = ::mkstemp(temp_.data());
    if (fd < 0) Fail("Cannot create file", errno);
    if (::fchmod(fd, TargetMode(target_)) != 0 || !(file_ = ::fdopen(fd, "wb"))) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp_.c_str());
        Fail("Cannot create file", error);
    }
    std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
}

ReplacementFile::~ReplacementFile() {
    if (committed_) return;
    Close();
    ::unlink(temp_.c_str());
}

void ReplacementFile::Fail(const char* what, int error) const {
    throw VornError(std::string(what) + " \"" + path_ + "\". " + std::strerror(error));
}

void ReplacementFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void ReplacementFile::Write(const char* data, size_t size) {
    if (!file_) Fail("Cannot write file", EBADF);
    if (size > 0 && std::fwrite(data, 1, size, file_) != size) Fail("Cannot write file", errno);
}

void ReplacementFile::Commit() {
    if (!file_) Fail("Cannot write file", EBADF);
    if (std::fflush(file_) != 0) Fail("Cannot write file", errno);
    if (sync_ == Sync::OnCommit && ::fsync(::fileno(file_)) != 0) Fail("Cannot write file", errno);
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) Fail("Cannot write file", errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail("Cannot create file", errno);
    committed_ = true;
    if (sync_ == Sync::OnCommit) SyncFolder(target_);
}

}  // namespace vorn
