#pragma once
// Where the bundle reader takes its bytes from: a file (FileSource) or memory
// (MemorySource). Reading hands out views of the source's own bytes, so nothing is copied
// on the way to the inflater.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorn {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The number of bytes the source holds; it does not change while it is read.
    virtual int64_t Size() const = 0;

    // How many bytes have been handed out or skipped.
    virtual int64_t Position() const = 0;

    // The next bytes, at most `max` (which is above 0), and the position moves past them.
    // Empty only at the end. The view stays valid until the next call on the source.
    // Raises EReadError when the bytes cannot be read.
    virtual std::string_view Next(size_t max) = 0;

    // Moves the position `count` bytes on, at most to the end. Raises EReadError when the
    // source cannot move.
    virtual void Skip(int64_t count) = 0;
};

// Copies the next `size` bytes to `out`. Raises EReadError when the source ends first.
void ReadExactly(ByteSource& source, char* out, size_t size);

}  // namespace vorn
