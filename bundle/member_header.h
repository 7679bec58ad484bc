#pragma once
// The fields of one member record, all that comes before its compressed data:
//
//   folder length (1 byte) | folder | name length (1 byte) | name |
//   uncompressed size (signed 32-bit LE) | compressed size c (signed 32-bit LE) | c bytes
//
// Folders are stored relative to the bundle's root with "\" between their parts.
#include <cstdint>
#include <string>
#include <vector>

#include "byte_source.h"

namespace vorn {

struct MemberHeader {
    std::string folder;
    std::string name;
    int32_t uncompressedSize = 0;
    int32_t compressedSize = 0;

    // The member as the bundle names it, for messages and listings: "docs\b.txt", or just
    // the name for a member at the root.
    std::string StoredPath() const;
};

// Reads one record's fields and leaves `source` at the record's compressed data; `end` is
// the bundle's size. Raises EReadError "Stream read error" when the bundle ends inside the
// fields or the compressed size runs past `end`, and EBundleFormatError for a compressed
// size of 0 or below. Nothing is created or changed.
MemberHeader ReadMemberHeader(ByteSource& source, int64_t end);

// The fields of every record from the source's position to its end, passing over the
// compressed data. Raises as ReadMemberHeader.
std::vector<MemberHeader> ListMembers(ByteSource& source);

}  // namespace vorn
