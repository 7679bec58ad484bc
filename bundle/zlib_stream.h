#pragma once
// zlib's inflate and deflate streams in the zlib format (two-byte header, Adler-32 at the
// end, window bits 15), each owned by one object and ended with it.
#include <cstddef>
#include <memory>

namespace vorn {

// What one call did: the bytes it used and made, and zlib's return code.
struct ZlibStep {
    size_t consumed = 0;
    size_t produced = 0;
    int code = 0;
};

class ZlibInflater {
public:
    // Raises EJclCompressionError when zlib cannot set the stream up.
    ZlibInflater();
    ~ZlibInflater();
    ZlibInflater(const ZlibInflater&) = delete;
    ZlibInflater& operator=(const ZlibInflater&) = delete;

    // One call of inflate without flushing. Raises nothing: the caller reads the code.
    ZlibStep Inflate(const char* in, size_t inSize, char* out, size_t outSize);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

class ZlibDeflater {
public:
    // `level` is zlib's: -1 (its default) or 0 to 9. Raises EJclCompressionError when zlib
    // cannot set the stream up (a level outside that range included).
    explicit ZlibDeflater(int level);
    ~ZlibDeflater();
    ZlibDeflater(const ZlibDeflater&) = delete;
    ZlibDeflater& operator=(const ZlibDeflater&) = delete;

    // One call of deflate; with `finish`, the stream is ended once all input is taken and
    // the code is Z_STREAM_END when the whole stream has been given out.
    ZlibStep Deflate(const char* in, size_t inSize, char* out, size_t outSize, bool finish);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace vorn
