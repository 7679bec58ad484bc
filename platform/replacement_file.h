#pragma once
// A file that takes the place of `path` only once it is complete.
//
// The bytes go to a temporary file in the target's folder (so that the final rename never
// crosses file systems); Commit renames it over the target in one step, keeping the old
// file's permissions. Until then, and whenever anything fails, the target stays exactly as
// it was: a ReplacementFile destroyed without a successful Commit removes its temporary file.
// A target that is a link to a file is replaced at the link's destination.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace vorn {

class ReplacementFile {
public:
    // Whether Commit waits until the bytes are on the disk before the rename. Profile files
    // want that; large downloads, which a failed run simply fetches again, need not pay it.
    enum class Sync { OnCommit, No };

    // Creates the temporary file. `path` may be written with "\". Raises VornError
    // "Cannot create file "<path>". <reason>" when it cannot (missing folder, no access).
    explicit ReplacementFile(std::string path, Sync sync = Sync::OnCommit);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends bytes through a large buffer. Raises VornError
    // "Cannot write file "<path>". <reason>" (e.g. the disk is full).
    void Write(const char* data, size_t size);
    void Write(std::string_view data) { Write(data.data(), data.size()); }

    // Puts the file in the target's place. Raises VornError as Write does, or
    // "Cannot create file "<path>". <reason>" when the rename fails; the target is then
    // unchanged. Call at most once.
    void Commit();

private:
    [[noreturn]] void Fail(const char* what, int error) const;
    void Close();

    std::string path_;    // as the caller wrote it, for messages
    std::string target_;  // on the file system
    std::string temp_;
    std::FILE* file_ = nullptr;
    Sync sync_;
    bool committed_ = false;
};

}  // namespace vorn
