#include "replacement_file.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "file_errors.h"
#include "path_text.h"

namespace vorn {

namespace {

// Large enough that a download reaches the disk in few system calls.
constexpr size_t kBufferSize = 256 * 1024;

std::atomic<ReplacementFile::Way> chosenWay{ReplacementFile::Way::kBest};

// Unnamed files are linked into place through their /proc entry where the kernel cannot
// link them directly (before 6.10).
bool CanMakeUnnamedFiles() {
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted && chosenWay != ReplacementFile::Way::kNamed;
}

// The target with a link to a file followed to its destination, which is then replaced;
// and whether a regular file is there, with its permissions.
std::string FollowLink(const std::string& native, struct stat& st, bool& isFile) {
    std::string target = native;
    bool exists = ::lstat(native.c_str(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(native.c_str(), resolved)) target = resolved;
        exists = ::stat(target.c_str(), &st) == 0;
    }
    isFile = exists && S_ISREG(st.st_mode);
    return target;
}

// Gives the open unnamed file `fd` the name `name`. Kernels from 6.10 let the process that
// made the file do that directly; older ones only through its /proc entry.
bool LinkUnnamed(int fd, const std::string& name) {
    static std::atomic<bool> direct{true};
    const bool tried = direct && chosenWay == ReplacementFile::Way::kBest;
    if (tried) {
        if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != ENOENT) return false;  // ENOENT is also what older kernels say
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return false;
    if (tried) direct = false;
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// A new empty file in `folder`, readable and writable: unnamed where the file system can,
// else under a hidden temporary name, set in `temp`. -1 with errno set when it cannot.
int MakeNewFile(const std::string& folder, std::string& temp) {
    temp.clear();
    if (CanMakeUnnamedFiles()) {
        const int fd =
            ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        // Any other failure would hit a named file too.
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    }
    int fd = -1;
    const mode_t mode = NewFileMode();
    const bool made = MakeUnique(folder, temp, [&fd, mode](const std::string& name) {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd >= 0;
    });
    if (!made) temp.clear();
    return made ? fd : -1;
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

void ReplacementFile::UseWay(Way way) {
    chosenWay = way;
}

ReplacementFile::ReplacementFile(std::string path, Sync sync)
    : path_(std::move(path)), target_(ToNativePath(path_)), sync_(sync) {
    if (target_.empty()) Fail(true, ENOENT);
    if (target_.back() == '/') {  // no name
        struct stat st {};
        Fail(true, ::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    }
    fd_ = MakeNewFile(ExtractFilePath(target_), temp_);
    if (fd_ < 0) Fail(true, errno);
}

ReplacementFile::~ReplacementFile() {
    if (committed_) return;
    Close();
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void ReplacementFile::Fail(bool creating, int error) const {
    if (creating) throw EFCreateError(path_, std::strerror(error));
    throw EWriteError(path_, std::strerror(error));
}

void ReplacementFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Writes all of `data` at `offset`, or at the file's end when `offset` is below 0.
void ReplacementFile::WriteOut(const char* data, size_t size, int64_t offset) {
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd_, data, size)
                                     : ::pwrite(fd_, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(false, n < 0 ? errno : EIO);
        data += n;
        size -= static_cast<size_t>(n);
        if (offset >= 0) offset += n;
    }
}

void ReplacementFile::Flush() {
    if (buffered_ > 0) WriteOut(buffer_.get(), buffered_, -1);
    buffered_ = 0;
}

void ReplacementFile::Write(const char* data, size_t size) {
    if (fd_ < 0) Fail(false, EBADF);
    if (size == 0) return;
    if (buffered_ + size > kBufferSize) Flush();
    if (size >= kBufferSize) {
        WriteOut(data, size, -1);  // large pieces go straight through
        return;
    }
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    std::memcpy(buffer_.get() + buffered_, data, size);
    buffered_ += size;
}

void ReplacementFile::WriteAt(int64_t offset, std::string_view data) {
    if (fd_ < 0) Fail(false, EBADF);
    Flush();
    WriteOut(data.data(), data.size(), offset);
}

// Gives the new file the target's name. Most targets are new: an unnamed file is then
// linked in at once, without a look at what is there. Otherwise the file takes the old
// file's permissions and a temporary name in its folder (an unnamed one is linked in under
// it), then is renamed over it. False with errno set when it cannot.
bool ReplacementFile::Place() {
    if (temp_.empty()) {
        if (LinkUnnamed(fd_, target_)) return true;
        if (errno != EEXIST) return false;
    }
    struct stat st {};
    bool isFile = false;
    target_ = FollowLink(target_, st, isFile);
    if (isFile && ::fchmod(fd_, st.st_mode & 07777) != 0) return false;
    if (PlaceOver()) return true;
    // A link to a file on another file system: the bytes move to a new file made there.
    return errno == EXDEV && MoveToTargetFolder() && PlaceOver();
}

// Renames the file over the target, under a temporary name in the target's folder first
// when it is unnamed.
bool ReplacementFile::PlaceOver() {
    if (temp_.empty()) {
        auto linkAs = [this](const std::string& name) { return LinkUnnamed(fd_, name); };
        if (!MakeUnique(ExtractFilePath(target_), temp_, linkAs)) {
            temp_.clear();
            return false;
        }
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

// Copies the bytes and permissions to a new file in the target's folder, which then
// replaces this one.
bool ReplacementFile::MoveToTargetFolder() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    std::string temp;
    const int fd = MakeNewFile(ExtractFilePath(target_), temp);
    if (fd < 0) return false;
    auto drop = [&fd, &temp](int error) {
        ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        errno = error;
        return false;
    };
    for (off_t at = 0; at < st.st_size;) {
        const ssize_t n = ::sendfile(fd, fd_, &at, static_cast<size_t>(st.st_size - at));
        if (n == 0) return drop(EIO);
        if (n < 0 && errno != EINTR) return drop(errno);
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0) return drop(errno);
    if (sync_ == Sync::OnCommit && ::fsync(fd) != 0) return drop(errno);
    Close();
    if (!temp_.empty()) ::unlink(temp_.c_str());
    fd_ = fd;
    temp_ = std::move(temp);
    return true;
}

void ReplacementFile::Commit() {
    if (fd_ < 0) Fail(false, EBADF);
    Flush();
    if (sync_ == Sync::OnCommit && ::fsync(fd_) != 0) Fail(false, errno);
    if (!Place()) Fail(true, errno);
    committed_ = true;
    // Every byte was handed over; a late error (some file systems report one only now)
    // shows at the close.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(false, errno);
    if (sync_ == Sync::OnCommit) SyncFolder(target_);
}

}  // namespace vorn
