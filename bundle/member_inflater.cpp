/*
 * Feeds one member's compressed bytes into a ZlibInflater in chunks of at most kInputChunk. input_
 * keeps the part of a chunk zlib has not consumed, and left_ counts what is still in the source.
 * Read loops until the output room is full or the stream ends; SkipRest drops the rest so the
 * source stands at the next record.
 */
#include "member_inflater.h"

#include <zlib.h>

#include <algorithm>

#include "bundle_errors.h"

namespace vorn {

namespace {
constexpr size_t kInputChunk = 128 * 1024;
}  // namespace

MemberInflater::MemberInflater(ByteSource& source, const MemberHeader& header)
    : source_(source), header_(header), left_(header.compressedSize) {}

size_t MemberInflater::Read(char* out, size_t size) {
    size_t done = 0;
    while (done < size && !ended_) {
        if (input_.empty() && left_ > 0) {
            // Never asks for more than the member still holds, so the next record's bytes are
            // never taken; an empty piece means the source ended early.
            input_ = source_.Next(static_cast<size_t>(std::min<int64_t>(left_, kInputChunk)));
            if (input_.empty()) throw EReadError();
            left_ -= static_cast<int64_t>(input_.size());
        }
        const ZlibStep step =
            inflater_.Inflate(input_.data(), input_.size(), out + done, size - done);
        input_.remove_prefix(step.consumed);
        done += step.produced;
        if (step.code == Z_STREAM_END) {
            ended_ = true;
            // The stream must end exactly where the member's compressed bytes do.
            if (!input_.empty() || left_ > 0) {
                throw EBundleFormatError(
                    "Data after the end of the compressed stream of bundle member " +
                    header_.StoredPath());
            }
        } else if (step.code == Z_NEED_DICT || (step.code < 0 && step.code != Z_BUF_ERROR)) {
            throw EJclCompressionError(step.code);
        } else if (input_.empty() && left_ == 0 && done < size) {
            // zlib stops short of the room given only when it needs more input: the
            // compressed data is used up before the stream's end, so it was cut short.
            throw EJclCompressionError(Z_DATA_ERROR);
        }
    }
    return done;
}

void MemberInflater::SkipRest() {
    input_ = {};
    source_.Skip(left_);
    left_ = 0;
}

}  // namespace vorn
