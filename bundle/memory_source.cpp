/*
 * Serves a string_view's bytes in order; Next and Skip stop at the end, so later reads give empty
 * pieces.
 */
#include "memory_source.h"

#include <algorithm>

namespace vorn {

std::string_view MemorySource::Next(size_t max) {
    const std::string_view piece = bytes_.substr(position_, max);
    position_ += piece.size();
    return piece;
}

void MemorySource::Skip(int64_t count) {
    if (count <= 0) return;
    position_ += static_cast<size_t>(std::min<int64_t>(count, Size() - Position()));
}

}  // namespace vorn
