#include "zlib_multiple.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "bundle_errors.h"
#include "file_source.h"
#include "file_system.h"
#include "member_inflater.h"
#include "member_path.h"
#include "path_text.h"
#include "replacement_file.h"

namespace vorn {

namespace {
// Inflated bytes gather here and go to the file in one write; a whole number of pieces.
constexpr size_t kBufferSize = 256 * 1024;
static_assert(kBufferSize % TJvZlibMultiple::kPiece == 0);
}  // namespace

void TJvZlibMultiple::DecompressFile(const std::string& FileName, const std::string& Directory,
                                     bool Overwrite, bool RelativePaths) {
    {
        FileSource source(FileName);
        DecompressStream(source, Directory, Overwrite, RelativePaths);
    }
    if (OnCompletedAction) OnCompletedAction(*this);
}

void TJvZlibMultiple::DecompressStream(ByteSource& source, const std::string& Directory,
                                       bool Overwrite, bool RelativePaths) {
    const std::string dest = DestinationFolder(Directory);
    const int64_t end = source.Size();
    lastFolder_.clear();
    std::unique_ptr<char[]> buffer;
    while (source.Position() < end) {
        const MemberHeader header = ReadMemberHeader(source, end);
        if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
        DecompressMember(source, header, dest, Overwrite, RelativePaths, buffer.get());
    }
}

void TJvZlibMultiple::DoProgress(int32_t position, int32_t total) {
    if (OnProgress) OnProgress(*this, position, total);
}

void TJvZlibMultiple::DecompressMember(ByteSource& source, const MemberHeader& header,
                                       const std::string& dest, bool Overwrite, bool RelativePaths,
                                       char* buffer) {
    CheckMemberPath(header);
    // A folder that cannot be made shows when the file in it cannot be created. Members of
    // one folder tend to follow each other; their folder is looked at once.
    const std::string folder = dest + ToNativePath(header.folder);
    if (ForceDirectoriesFlag && !folder.empty() && folder != lastFolder_) {
        if (ForceDirectories(folder)) lastFolder_ = folder;
    }

    const std::string target = dest + RelativeTarget(header, RelativePaths);
    if (!Overwrite && FileExists(target)) {
        source.Skip(header.compressedSize);
        return;
    }
    bool writeFile = true;
    if (OnDecompressingFile) OnDecompressingFile(*this, target, writeFile);

    // Dropped, leaving the target untouched, unless committed below. Messages name the
    // target in full.
    std::optional<ReplacementFile> file;
    if (writeFile) file.emplace(AbsolutePath(target), ReplacementFile::Sync::No);
    const Inflated inflated = InflateMember(source, header, file ? &*file : nullptr, buffer);
    if (file && inflated.complete) file->Commit();
    if (OnDecompressedFile) OnDecompressedFile(*this, target, inflated.count);
}

// Hands the member's bytes out in pieces of kPiece bytes, the last one shorter, then one of
// 0 bytes; each piece is written (to the buffer, which goes to the file when full), counted
// and reported.
TJvZlibMultiple::Inflated TJvZlibMultiple::InflateMember(ByteSource& source,
                                                         const MemberHeader& header,
                                                         ReplacementFile* file, char* buffer) {
    MemberInflater inflater(source, header);
    uint64_t written = 0;
    uint32_t count = 0;
    for (;;) {
        const size_t filled = inflater.Read(buffer, kBufferSize);
        for (size_t at = 0;;) {
            const size_t piece = std::min(kPiece, filled - at);
            if (piece == 0 && !inflater.Ended()) break;  // the buffer is used; more to come
            at += piece;
            if (file) {
                written += piece;
                DoProgress(static_cast<int32_t>(static_cast<uint32_t>(written)),
                           header.uncompressedSize);
                while (DecompressionPaused)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            count += static_cast<uint32_t>(piece);
            if (piece == 0 || FTerminateDecompress) {
                const bool complete = inflater.Ended() && at == filled;
                if (complete && file) file->Write(buffer, filled);
                if (!inflater.Ended()) inflater.SkipRest();
                return {count, complete};
            }
        }
        if (file) file->Write(buffer, filled);
    }
}

}  // namespace vorn
