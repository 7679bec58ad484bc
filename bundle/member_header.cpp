/*
 * Reads member records from a ByteSource. ReadMemberHeader pulls two length-prefixed strings and
 * two little-endian 32-bit sizes, then checks the compressed size against the bytes left before
 * `end`. ListMembers repeats this from the current position, skipping each record's compressed
 * bytes, until the position reaches the source's size.
 */
#include "member_header.h"

#include "bundle_errors.h"

namespace vorn {

namespace {

std::string ReadShortString(ByteSource& source) {
    char length = 0;
    ReadExactly(source, &length, 1);
    // The length is read into a char, which may be signed; the cast keeps a byte of 200 as 200
    // rather than a negative count.
    std::string text(static_cast<unsigned char>(length), '\0');
    ReadExactly(source, text.data(), text.size());
    return text;
}

int32_t ReadInt32(ByteSource& source) {
    unsigned char bytes[4];
    ReadExactly(source, reinterpret_cast<char*>(bytes), sizeof bytes);
    // Least significant byte first: bytes 01 02 00 00 give 0x201 = 513, and FF FF FF FF becomes -1
    // after the cast.
    const uint32_t value = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                           uint32_t{bytes[3]} << 24;
    return static_cast<int32_t>(value);
}

}  // namespace

std::string MemberHeader::StoredPath() const {
    if (folder.empty() || folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

MemberHeader ReadMemberHeader(ByteSource& source, int64_t end) {
    MemberHeader header;
    header.folder = ReadShortString(source);
    header.name = ReadShortString(source);
    header.uncompressedSize = ReadInt32(source);
    header.compressedSize = ReadInt32(source);
    if (header.compressedSize <= 0) {
        throw EBundleFormatError("Bad compressed size " + std::to_string(header.compressedSize) +
                                 " in bundle member " + header.StoredPath());
    }
    // A record whose data would run past the bundle's end is refused here, before any of its bytes
    // are inflated or skipped.
    if (header.compressedSize > end - source.Position()) throw EReadError();
    return header;
}

std::vector<MemberHeader> ListMembers(ByteSource& source) {
    const int64_t end = source.Size();
    std::vector<MemberHeader> members;
    while (source.Position() < end) {
        members.push_back(ReadMemberHeader(source, end));
        source.Skip(members.back().compressedSize);
    }
    return members;
}

}  // namespace vorn
