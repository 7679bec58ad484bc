#pragma once
// Inflates one member's zlib stream, pulled from the bundle as it is needed: only
// the member's compressedSize bytes are taken from the source, never all at once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "byte_source.h"
#include "member_header.h"
#include "zlib_stream.h"

namespace vorn {

class MemberInflater {
public:
    // `source` stands at the member's compressed data. Raises EJclCompressionError when
    // zlib cannot set up the stream.
    MemberInflater(ByteSource& source, const MemberHeader& header);
    MemberInflater(const MemberInflater&) = delete;
    MemberInflater& operator=(const MemberInflater&) = delete;

    // Inflates up to `size` bytes into `out` and returns how many; fewer than `size` only
    // when the stream has ended. The end is checked when it comes: the stream's Adler-32
    // matches, and the compressed data holds nothing after it. Raises
    // EJclCompressionError for data zlib refuses, for a stream cut short (the compressed
    // data ends first: a data error) and for one that asks for a preset dictionary;
    // EBundleFormatError for bytes after the stream's end; EReadError from the source.
    size_t Read(char* out, size_t size);

    bool Ended() const { return ended_; }

    // Moves the source past the member's compressed bytes not yet used, to the next
    // record; for a member whose inflating stops early.
    void SkipRest();

private:
    ByteSource& source_;
    const MemberHeader& header_;
    ZlibInflater inflater_;
    int64_t left_;            // compressed bytes still in the source
    std::string_view input_;  // compressed bytes taken from the source, not yet inflated
    bool ended_ = false;
};

}  // namespace vorn
