#include "zlib_multiple.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "bundle_errors.h"
#include "file_source.h"
#include "file_system.h"
#include "member_inflater.h"
#include "member_path.h"
#include "member_writer.h"
#include "path_text.h"

namespace vorn {

namespace {
// Inflated bytes gather in the writer's buffers, a whole number of pieces each.
constexpr size_t kBufferSize = MemberWriter::kBufferSize;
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
    // Files are put in place on a second thread while the next members are inflated, unless
    // something may look at them in between: an event, or the check for an existing target.
    const bool background = Overwrite && !OnProgress && !OnDecompressingFile &&
                            !OnDecompressedFile && std::thread::hardware_concurrency() > 1;
    std::optional<MemberWriter> writer;
    try {
        while (source.Position() < end) {
            const MemberHeader header = ReadMemberHeader(source, end);
            if (!writer) writer.emplace(background);
            DecompressMember(source, header, dest, Overwrite, RelativePaths, *writer);
        }
    } catch (...) {
        if (writer) writer->Finish();  // raises the writer's failure, an earlier one, instead
        throw;
    }
    if (writer) writer->Finish();
}

void TJvZlibMultiple::DoProgress(int32_t position, int32_t total) {
    if (OnProgress) OnProgress(*this, position, total);
}

void TJvZlibMultiple::DecompressMember(ByteSource& source, const MemberHeader& header,
                                       const std::string& dest, bool Overwrite, bool RelativePaths,
                                       MemberWriter& writer) {
    CheckMemberPath(header);
    const std::string folder = dest + ToNativePath(header.folder);
    if (ForceDirectoriesFlag && !folder.empty()) writer.MakeFolder(folder);

    const std::string target = dest + RelativeTarget(header, RelativePaths);
    if (!Overwrite && FileExists(target)) {
        source.Skip(header.compressedSize);
        return;
    }
    bool writeFile = true;
    if (OnDecompressingFile) OnDecompressingFile(*this, target, writeFile);

    // The target is left untouched unless the file is committed. Messages name it in full.
    if (writeFile) writer.Begin(AbsolutePath(target));
    const Inflated inflated = InflateMember(source, header, writer, writeFile);
    if (writeFile) writer.EndFile(inflated.complete);
    if (OnDecompressedFile) OnDecompressedFile(*this, target, inflated.count);
}

// Hands the member's bytes out in pieces of kPiece bytes, the last one shorter, then one of
// 0 bytes; each piece is written (to the buffer, which goes to the file when full), counted
// and reported.
TJvZlibMultiple::Inflated TJvZlibMultiple::InflateMember(ByteSource& source,
                                                         const MemberHeader& header,
                                                         MemberWriter& writer, bool file) {
    MemberInflater inflater(source, header);
    uint64_t written = 0;
    uint32_t count = 0;
    for (;;) {
        char* buffer = writer.Buffer();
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
                if (complete && file) writer.Write(filled);
                if (!inflater.Ended()) inflater.SkipRest();
                return {count, complete};
            }
        }
        if (file) writer.Write(filled);
    }
}

}  // namespace vorn
