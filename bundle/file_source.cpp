/*
 * Serves a file through one buffer: begin_ and end_ mark its unread part, and fileOffset_ is how
 * far the file has been read, so Position is fileOffset_ minus the unread bytes.
 */
#include "file_source.h"

#include <algorithm>

#include "file_errors.h"
#include "file_system.h"

namespace vorn {

FileSource::FileSource(const std::string& fileName)
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {
    if (!file_.Open(fileName)) throw EFOpenError(AbsolutePath(fileName), file_.ErrorText());
}

int64_t FileSource::Position() const {
    return fileOffset_ - static_cast<int64_t>(end_ - begin_);
}

std::string_view FileSource::Next(size_t max) {
    // Refills only an empty buffer. At end of file the read gives 0, so an empty view is returned.
    if (begin_ == end_) {
        const int64_t got = file_.Read(buffer_.get(), kBufferSize);
        if (got < 0) throw EReadError();
        begin_ = 0;
        end_ = static_cast<size_t>(got);
        fileOffset_ += got;
    }
    const size_t count = std::min(max, end_ - begin_);
    const std::string_view piece(buffer_.get() + begin_, count);
    begin_ += count;
    return piece;
}

void FileSource::Skip(int64_t count) {
    if (count <= 0) return;
    const int64_t buffered = static_cast<int64_t>(end_ - begin_);
    if (count <= buffered) {
        begin_ += static_cast<size_t>(count);
        return;
    }
    // Past the buffer: seeks straight to the target, clamped to Size, and drops the buffer. For
    // example, position 100 with 20 bytes buffered and a count of 50 seeks to 150.
    const int64_t target = std::min(Position() + count, Size());
    if (!file_.Seek(target)) throw EReadError();
    begin_ = end_ = 0;
    fileOffset_ = target;
}

}  // namespace vorn
