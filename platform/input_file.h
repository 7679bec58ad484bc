#pragma once
// A file opened for reading from its first byte.
//
//   InputFile in;
//   if (!in.Open(path)) report(in.ErrorText());
//   while ((n = in.Read(buffer, sizeof buffer)) > 0) use(buffer, n);
//   if (n < 0) report(in.ErrorText());
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens `path` (a "\" counts as "/"). False when it cannot be opened, also when it is
    // a folder; ErrorText() then says why.
    bool Open(const std::string& path);

    // Reads up to `size` bytes at the current position and moves past them. Returns the
    // count, fewer than `size` only at the end of the file (0 there), or -1 after a read
    // error.
    int64_t Read(char* buffer, size_t size);

    // Moves the position to `offset` bytes from the start. False when that fails.
    bool Seek(int64_t offset);

    // The size the file had when it was opened.
    int64_t Size() const { return size_; }

    // The system's text for the last failure, e.g. "No such file or directory".
    const std::string& ErrorText() const { return error_; }

private:
    bool Fail(int code);

    int fd_ = -1;
    int64_t size_ = 0;
    std::string error_;
};

}  // namespace vorn
