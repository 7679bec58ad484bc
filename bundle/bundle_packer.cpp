/*
 * Streams each added input through a ZlibDeflater into a ReplacementFile, one member after
 * another. AddFile and AddBytes only supply a Reader. AddMember checks the folder and name, writes
 * the header with two zeroed size fields, deflates the input in 128 KiB chunks, then goes back and
 * writes the real sizes at the offset it remembered. Put is the only writer that advances size_,
 * which is what makes that offset known. Finish commits the file.
 */
#include "bundle_packer.h"

#include <zlib.h>

#include <climits>
#include <memory>

#include "bundle_errors.h"
#include "file_system.h"
#include "input_file.h"
#include "member_header.h"
#include "member_path.h"
#include "zlib_stream.h"

namespace vorn {

namespace {

constexpr size_t kChunk = 128 * 1024;
constexpr size_t kMaxField = 255;

// For example, "docs/a/" becomes "docs\a": slashes turn into backslashes and trailing ones are
// dropped, so "" and "/" both give an empty folder.
std::string StoredFolder(const std::string& folder) {
    std::string stored = folder;
    for (char& c : stored) {
        if (c == '/') c = '\\';
    }
    while (!stored.empty() && stored.back() == '\\') stored.pop_back();
    return stored;
}

void CheckStorable(const MemberHeader& header) {
    const std::string path = header.StoredPath();
    if (header.folder.size() > kMaxField)
        throw EBundlePathError("Folder too long for a bundle: " + path);
    if (header.name.size() > kMaxField)
        throw EBundlePathError("File name too long for a bundle: " + path);
    // A name must be one non-empty part, since the folder alone carries the path.
    if (header.name.empty() || header.name.find_first_of("/\\") != std::string::npos) {
        throw EBundlePathError("Not a file name for a bundle: " + path);
    }
    CheckMemberPath(header);
}

void PutInt32(std::string& out, uint32_t value) {
    // Little-endian: 0x01020304 is stored as the bytes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

BundlePacker::BundlePacker(const std::string& bundleFile, int32_t compressionLevel)
    : level_(compressionLevel), file_(AbsolutePath(bundleFile)) {}

BundlePacker::~BundlePacker() = default;

void BundlePacker::AddFile(const std::string& sourceFile, const std::string& folder,
                           const std::string& name) {
    InputFile in;
    if (!in.Open(sourceFile)) throw EFOpenError(AbsolutePath(sourceFile), in.ErrorText());
    AddMember(folder, name, [&in](char* buffer, size_t size) {
        const int64_t got = in.Read(buffer, size);
        if (got < 0) throw EReadError();
        return static_cast<size_t>(got);
    });
}

void BundlePacker::AddBytes(std::string_view bytes, const std::string& folder,
                            const std::string& name) {
    // Each call takes up to `size` bytes from the front of the view and shrinks it. Once the view
    // is empty, the call returns 0, which ends the member.
    AddMember(folder, name, [&bytes](char* buffer, size_t size) {
        const std::string_view piece = bytes.substr(0, size);
        std::copy(piece.begin(), piece.end(), buffer);
        bytes.remove_prefix(piece.size());
        return piece.size();
    });
}

void BundlePacker::AddMember(const std::string& folder, const std::string& name,
                             const Reader& read) {
    MemberHeader header;
    header.folder = StoredFolder(folder);
    header.name = name;
    CheckStorable(header);

    std::string fields;
    // The 255-byte checks in CheckStorable keep this length byte exact.
    fields += static_cast<char>(header.folder.size());
    fields += header.folder;
    fields += static_cast<char>(header.name.size());
    fields += header.name;
    // The offset of the size fields. For example, with 1000 bytes already written, folder "docs"
    // and name "b.txt", the fields hold 1+4+1+5 = 11 bytes, so the sizes go at 1011.
    const int64_t sizesAt = size_ + static_cast<int64_t>(fields.size());
    PutInt32(fields, 0);  // both sizes are known only at the end
    PutInt32(fields, 0);
    Put(fields);

    ZlibDeflater deflater(level_);
    const auto in = std::make_unique_for_overwrite<char[]>(kChunk);
    const auto out = std::make_unique_for_overwrite<char[]>(kChunk);
    int64_t plain = 0, packed = 0;
    for (bool done = false; !done;) {
        const size_t got = read(in.get(), kChunk);
        plain += static_cast<int64_t>(got);
        // Checked after every read, so an input of 2 GiB or more fails as soon as it passes the
        // limit.
        if (plain > INT32_MAX)
            throw EBundleFormatError("File too large for a bundle: " + header.StoredPath());
        // A read of 0 is the only end signal, and it tells the deflater to finish the stream.
        const bool last = got == 0;
        size_t used = 0;
        for (;;) {
            const ZlibStep step =
                deflater.Deflate(in.get() + used, got - used, out.get(), kChunk, last);
            if (step.code < 0 && step.code != Z_BUF_ERROR) throw EJclCompressionError(step.code);
            used += step.consumed;
            packed += static_cast<int64_t>(step.produced);
            Put({out.get(), step.produced});
            if (step.code == Z_STREAM_END) done = true;
            // Leaves the inner loop only when the stream has ended, or when all input is used and
            // the output buffer was not filled. A full buffer may mean more output is still
            // pending.
            if (done || (used == got && step.produced < kChunk)) break;
        }
    }
    if (packed > INT32_MAX)
        throw EBundleFormatError("File too large for a bundle: " + header.StoredPath());

    std::string sizes;
    PutInt32(sizes, static_cast<uint32_t>(plain));
    PutInt32(sizes, static_cast<uint32_t>(packed));
    // Overwrites the two placeholders with the plain size and then the packed size.
    file_.WriteAt(sizesAt, sizes);
}

void BundlePacker::Put(std::string_view bytes) {
    file_.Write(bytes);
    size_ += static_cast<int64_t>(bytes.size());
}

void BundlePacker::Finish() {
    file_.Commit();
}

}  // namespace vorn
