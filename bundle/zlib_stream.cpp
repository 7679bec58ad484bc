/*
 * Wraps zlib inflate and deflate streams in the zlib format, each z_stream held on the heap in a
 * Stream and ended in the destructor. Run points the z_stream at the caller's buffers, limits both
 * sizes to zlib's 32-bit counters, runs one step and reports bytes consumed, bytes produced and
 * zlib's return code.
 */
#include "zlib_stream.h"

#include <zlib.h>

#include <climits>

#include "bundle_errors.h"

namespace vorn {

namespace {

constexpr int kWindowBits = 15;  // zlib format only: no gzip header, no raw deflate data

// zlib counts in 32-bit units; callers hand at most this much in one step.
constexpr size_t kMaxStep = UINT_MAX;

template <typename Step>
ZlibStep Run(z_stream& z, const char* in, size_t inSize, char* out, size_t outSize, Step step) {
    // next_in is non-const in zlib's struct; zlib only reads the input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    // A larger buffer is handed over only in part; the caller sees this in the consumed count and
    // steps again with the rest.
    z.avail_in = static_cast<uInt>(inSize < kMaxStep ? inSize : kMaxStep);
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = static_cast<uInt>(outSize < kMaxStep ? outSize : kMaxStep);
    const uInt inBefore = z.avail_in, outBefore = z.avail_out;
    const int code = step(z);
    // The consumed and produced counts are how far zlib moved avail_in and avail_out in this step.
    return {inBefore - z.avail_in, outBefore - z.avail_out, code};
}

}  // namespace

struct ZlibInflater::Stream {
    z_stream z{};
};

ZlibInflater::ZlibInflater() : stream_(std::make_unique<Stream>()) {
    const int code = inflateInit2(&stream_->z, kWindowBits);
    // A failed set-up raises, so no ZlibInflater exists whose stream was not initialised.
    if (code != Z_OK) throw EJclCompressionError(code);
}

ZlibInflater::~ZlibInflater() {
    inflateEnd(&stream_->z);
}

ZlibStep ZlibInflater::Inflate(const char* in, size_t inSize, char* out, size_t outSize) {
    return Run(stream_->z, in, inSize, out, outSize,
               [](z_stream& z) { return inflate(&z, Z_NO_FLUSH); });
}

struct ZlibDeflater::Stream {
    z_stream z{};
};

ZlibDeflater::ZlibDeflater(int level) : stream_(std::make_unique<Stream>()) {
    // Memory level 8 and the default strategy; `level` is passed on unchanged, and -1 is zlib's
    // default level.
    const int code =
        deflateInit2(&stream_->z, level, Z_DEFLATED, kWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) throw EJclCompressionError(code);
}

ZlibDeflater::~ZlibDeflater() {
    deflateEnd(&stream_->z);
}

ZlibStep ZlibDeflater::Deflate(const char* in, size_t inSize, char* out, size_t outSize,
                               bool finish) {
    return Run(stream_->z, in, inSize, out, outSize,
               [finish](z_stream& z) { return deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH); });
}

}  // namespace vorn
