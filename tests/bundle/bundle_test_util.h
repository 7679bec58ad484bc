#pragma once
// Building bundles byte by byte for the tests, and looking at what unpacking left.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "memory_source.h"

namespace vorn::test {

// "00 05 61" -> the bytes 0x00 0x05 0x61; spaces and "|" are ignored.
std::string Hex(std::string_view hex);

// The worked example: a.txt ("hello") at the root, an empty b.txt in folder "docs".
// 55 bytes; the first record is 28 of them.
std::string WorkedExample();

// `data` as one zlib stream (window bits 15) at `level`.
std::string Zlib(std::string_view data, int level = 6);

// One member record with the sizes given, whatever `data` holds.
std::string Record(std::string_view folder, std::string_view name, int32_t uncompressedSize,
                   int32_t compressedSize, std::string_view data);

// A sound member record holding `content`.
std::string Member(std::string_view folder, std::string_view name, std::string_view content);

// Every file and folder below `folder`, relative to it; folders end with "/".
std::set<std::string> Listing(const std::string& folder);

// `size` bytes of text that compresses well, the same for the same size.
std::string Text(size_t size);

// `size` bytes that do not compress, the same for the same seed.
std::string Noise(size_t size, uint32_t seed);

// Hands out its bytes in views of at most `step` bytes, to show that the reader does not
// depend on how its source cuts the data.
class TrickleSource : public MemorySource {
public:
    TrickleSource(std::string_view bytes, size_t step) : MemorySource(bytes), step_(step) {}
    std::string_view Next(size_t max) override {
        return MemorySource::Next(max < step_ ? max : step_);
    }

private:
    size_t step_;
};

}  // namespace vorn::test
