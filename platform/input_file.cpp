/*
 * Reads a file through a raw POSIX descriptor, keeping the system's text of the last failure for
 * ErrorText.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "path_text.h"

namespace vorn {

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Fail(int code) {
    // Always returns false, so a caller can return Fail(code) directly.
    error_ = std::generic_category().message(code);
    return false;
}

bool InputFile::Open(const std::string& path) {
    // Any earlier file is closed first, so a failed Open leaves the object with no file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const std::string native = ToNativePath(path);
    if (native.empty()) return Fail(ENOENT);
    // O_CLOEXEC keeps the descriptor from passing to programs started later.
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // A folder can be opened for reading on Linux, so it is rejected here with EISDIR.
        const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return Fail(code);
    }
    fd_ = fd;
    // Only a regular file has a meaningful size; pipes and devices report 0.
    size_ = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    return true;
}

int64_t InputFile::Read(char* buffer, size_t size) {
    if (fd_ < 0) {
        Fail(EBADF);
        return -1;
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd_, buffer + done, size - done);
        // A read interrupted by a signal is retried, and partial reads keep the loop going, so a
        // short count means the end of the file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail(errno);
            return -1;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

bool InputFile::Seek(int64_t offset) {
    if (fd_ < 0) return Fail(EBADF);
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return Fail(errno);
    return true;
}

}  // namespace vorn
