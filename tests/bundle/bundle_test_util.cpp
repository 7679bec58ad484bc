/*
 * Builds bundle bytes for the tests by hand and inspects what unpacking leaves. Hex turns grouped
 * hex digits into bytes. Record lays out one member (one-byte length before the folder and the
 * name, then two 32-bit sizes and the data). Member fills in Record with a real zlib stream from
 * Zlib. Listing, Text and Noise supply file trees and content that repeats for the same size or
 * seed.
 */
#include "bundle_test_util.h"

#include <zlib.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace vorn::test {

// Digits are taken in pairs, so an odd digit left over at the end is dropped; a pair that is not
// hex makes std::stoi throw.
std::string Hex(std::string_view hex) {
    std::string bytes;
    std::string digits;
    for (char c : hex) {
        if (c == ' ' || c == '|') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

std::string WorkedExample() {
    return Hex(
        "00 | 05 61 2E 74 78 74 | 05 00 00 00 | 0D 00 00 00 |"
        " 78 9C CB 48 CD C9 C9 07 00 06 2C 02 15"
        "04 64 6F 63 73 | 05 62 2E 74 78 74 | 00 00 00 00 | 08 00 00 00 |"
        " 78 9C 03 00 00 00 00 01");
}

std::string Zlib(std::string_view data, int level) {
    // compressBound gives the worst-case output size, so a single compress2 call always has room,
    // and the string is then cut to the size produced.
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), data.size(), level) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

std::string Record(std::string_view folder, std::string_view name, int32_t uncompressedSize,
                   int32_t compressedSize, std::string_view data) {
    std::string record;
    record += static_cast<char>(folder.size());
    record += folder;
    record += static_cast<char>(name.size());
    record += name;
    // Each size is written low byte first: 5 gives 05 00 00 00 and -1 gives FF FF FF FF. Whatever
    // is passed is written as given, so the tests can build records whose sizes lie.
    for (int32_t value : {uncompressedSize, compressedSize}) {
        for (int shift = 0; shift < 32; shift += 8) {
            record += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
        }
    }
    record += data;
    return record;
}

std::string Member(std::string_view folder, std::string_view name, std::string_view content) {
    const std::string packed = Zlib(content);
    return Record(folder, name, static_cast<int32_t>(content.size()),
                  static_cast<int32_t>(packed.size()), packed);
}

std::set<std::string> Listing(const std::string& folder) {
    namespace fs = std::filesystem;
    std::set<std::string> found;
    std::error_code ec;
    // Passing error_code means a missing folder gives an empty set and does not throw.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(folder).string();
        found.insert(it->is_directory() ? relative + "/" : relative);
    }
    return found;
}

std::string Text(size_t size) {
    std::string text;
    // Numbered lines are appended until the size is reached and then cut, so a given size always
    // yields the same bytes.
    for (size_t line = 0; text.size() < size; ++line) {
        text += "line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog\n";
    }
    text.resize(size);
    return text;
}

std::string Noise(size_t size, uint32_t seed) {
    // A fixed seed makes the generator, and so the bytes, the same on every run.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

}  // namespace vorn::test
