/*
 * ReadExactly loops on Next, copying each view out before the next call can invalidate it. An
 * empty view before `size` reaches zero raises EReadError.
 */
#include "byte_source.h"

#include <cstring>

#include "bundle_errors.h"

namespace vorn {

void ReadExactly(ByteSource& source, char* out, size_t size) {
    while (size > 0) {
        const std::string_view piece = source.Next(size);
        if (piece.empty()) throw EReadError();
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
        size -= piece.size();
    }
}

}  // namespace vorn
