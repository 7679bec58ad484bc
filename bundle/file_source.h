#pragma once
// A bundle file, read through a buffer of kBufferSize bytes: memory use does not grow with
// the file.
#include <memory>
#include <string>

#include "byte_source.h"
#include "input_file.h"

namespace vorn {

class FileSource : public ByteSource {
public:
    static constexpr size_t kBufferSize = 128 * 1024;

    // Opens `fileName` for reading. Raises EFOpenError
    // "Cannot open file "<full path>". <system text>" when it cannot (a folder included).
    explicit FileSource(const std::string& fileName);
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    int64_t Size() const override { return file_.Size(); }
    int64_t Position() const override;
    std::string_view Next(size_t max) override;
    void Skip(int64_t count) override;

private:
    InputFile file_;
    std::unique_ptr<char[]> buffer_;
    size_t begin_ = 0;        // first byte of the buffer not handed out yet
    size_t end_ = 0;          // end of the bytes in the buffer
    int64_t fileOffset_ = 0;  // where the file's position is: the byte after the buffer's
};

}  // namespace vorn
