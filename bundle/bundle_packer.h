#pragma once
// Writes a bundle: each file compressed on its own as one zlib stream, after its folder,
// name and sizes (see member_header.h), in the order the files are added.
//
//   BundlePacker packer("help.bin");
//   packer.AddFile("site/docs/b.txt", "docs", "b.txt");
//   packer.Finish();   // only now does help.bin appear (or change)
//
// Files are streamed through the compressor, so memory use does not grow with their size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "replacement_file.h"

namespace vorn {

class BundlePacker {
public:
    // Starts a bundle that replaces `bundleFile` at Finish; `compressionLevel` is zlib's (-1
    // for its default, 0 to 9). Raises EFCreateError when the file cannot be created.
    explicit BundlePacker(const std::string& bundleFile, int32_t compressionLevel = -1);
    ~BundlePacker();
    BundlePacker(const BundlePacker&) = delete;
    BundlePacker& operator=(const BundlePacker&) = delete;

    // Appends a member holding the bytes of the file `sourceFile`, stored in `folder`
    // (relative; parts separated by "\" or "/", stored with "\") under `name`.
    // Raises EBundlePathError when the folder or name cannot be stored (longer than 255
    // bytes, an empty name, a name with a "\" or "/", a folder the reader would reject),
    // EBundleFormatError for a file of 2 GiB or more, EFOpenError or EReadError for the
    // source, EWriteError for the bundle.
    void AddFile(const std::string& sourceFile, const std::string& folder, const std::string& name);

    // The same for bytes in memory.
    void AddBytes(std::string_view bytes, const std::string& folder, const std::string& name);

    // Puts the bundle in place. Raises EWriteError or EFCreateError when it cannot. Without
    // Finish nothing is left behind. After any error the packer can only be dropped.
    void Finish();

private:
    // Fills the buffer given with the next bytes of the file being added and returns the
    // count; 0 at its end.
    using Reader = std::function<size_t(char* buffer, size_t size)>;

    void AddMember(const std::string& folder, const std::string& name, const Reader& read);
    void Put(std::string_view bytes);

    int32_t level_;
    ReplacementFile file_;
    int64_t size_ = 0;  // bytes written so far
};

}  // namespace vorn
