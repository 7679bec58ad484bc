#pragma once
// The bundle reader: unpacks a compressed file bundle into a folder.
//
// A bundle is a run of member records, each a file compressed on its own with its folder
// (see member_header.h); the end of the file ends it, and an empty file is an empty bundle.
// For each member the reader
//   - creates the member's folder under the destination folder D (with ForceDirectoriesFlag,
//     whatever RelativePaths is);
//   - with Overwrite false, skips it without a word when its target is an existing file;
//   - asks OnDecompressingFile, which may clear the write flag: the member is then inflated
//     and checked but no file is created or touched;
//   - inflates it in pieces of up to kPiece bytes, calling DoProgress once per piece written
//     (the last piece, of 0 bytes, included);
//   - puts the file in place only when the member is complete and sound, then tells
//     OnDecompressedFile.
// The file is written as a new file beside its target that takes the target's place only
// when the member is complete and sound (ReplacementFile): a member that fails, or whose
// inflating FTerminateDecompress stops, leaves the target as it was. Members finished before
// an error stay.
//
// With no event set and Overwrite true, nothing can look at the files between members, so
// they are put in place on a second thread (MemberWriter) while the next members are
// inflated; what the call leaves and raises is the same. DoProgress may then run before the
// member before has reached its place.
//
// Errors (all derived from VornError, see bundle_errors.h) end the call:
//   EFOpenError       the bundle file cannot be opened
//   EReadError        the bundle ends inside a record, or it cannot be read
//   EBundleFormatError a compressed size of 0 or below; bytes after a member's stream
//   EBundlePathError  a member's folder or name would leave D (checked before anything of
//                     the member is created)
//   EFCreateError     a target file cannot be created or put in place
//   EWriteError       a target file cannot be written
//   EJclCompressionError  damaged compressed data, a stream cut short, a preset dictionary
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "byte_source.h"
#include "member_header.h"

namespace vorn {

class MemberWriter;

class TJvZlibMultiple {
public:
    static constexpr size_t kPiece = 1024;

    TJvZlibMultiple() = default;
    virtual ~TJvZlibMultiple() = default;
    TJvZlibMultiple(const TJvZlibMultiple&) = delete;
    TJvZlibMultiple& operator=(const TJvZlibMultiple&) = delete;

    // Unpacks the bundle file `FileName` under `Directory` (see DecompressStream), then
    // tells OnCompletedAction. The file is closed also when reading raises; then
    // OnCompletedAction is not told.
    void DecompressFile(const std::string& FileName, const std::string& Directory, bool Overwrite,
                        bool RelativePaths);

    // Unpacks the records from the source's position to its end under `Directory` ("\"
    // counts as "/"; empty means the current folder). Overwrite: true replaces an existing
    // target file, false skips the member. RelativePaths: true puts each member into its
    // stored folder under D, false puts every member directly into D.
    void DecompressStream(ByteSource& source, const std::string& Directory, bool Overwrite,
                          bool RelativePaths);

    // Called once per piece written, with the low 32 bits of the member's bytes written so
    // far and its stored uncompressed size. Calls OnProgress.
    virtual void DoProgress(int32_t position, int32_t total);

    bool ForceDirectoriesFlag = true;
    // Either may be set from another thread or from an event while a bundle is read.
    std::atomic<bool> DecompressionPaused{false};   // reading waits after each piece written
    std::atomic<bool> FTerminateDecompress{false};  // ends the member being inflated
    // For writing bundles; reading does not look at them.
    bool StorePaths = true;
    bool IgnoreExclusive = false;
    int32_t CompressionLevel = -1;
    bool CompressionPaused = false;

    std::function<void(TJvZlibMultiple& sender, int32_t position, int32_t total)> OnProgress;
    // Before a member's file is created; clearing `writeFile` skips writing it.
    std::function<void(TJvZlibMultiple& sender, const std::string& fileName, bool& writeFile)>
        OnDecompressingFile;
    // After a member has been inflated, with its target and its inflated byte count.
    std::function<void(TJvZlibMultiple& sender, const std::string& fileName, uint32_t count)>
        OnDecompressedFile;
    // After a whole bundle file has been read without an error.
    std::function<void(TJvZlibMultiple& sender)> OnCompletedAction;
    // For writing bundles; reading never calls them.
    std::function<void(TJvZlibMultiple& sender, const std::string& fileName)> OnCompressingFile;
    std::function<void(TJvZlibMultiple& sender, const std::string& fileName)> OnCompressedFile;

private:
    void DecompressMember(ByteSource& source, const MemberHeader& header, const std::string& dest,
                          bool Overwrite, bool RelativePaths, MemberWriter& writer);
    struct Inflated {
        uint32_t count;  // bytes inflated, modulo 2^32
        bool complete;   // false when FTerminateDecompress stopped it
    };
    Inflated InflateMember(ByteSource& source, const MemberHeader& header, MemberWriter& writer,
                           bool file);
};

}  // namespace vorn
