#pragma once
// A new file written in the place of another, all or nothing.
//
//   ReplacingFile file;
//   if (!file.Create(target) || !file.Write(data, size) || !file.Commit(false)) {
//       report(file.ErrorText());   // the target is as it was
//   }
//
// The bytes go to a temporary file in the target's folder (a hidden name, so a name of the
// longest length still fits). Commit renames it over the target, which is replaced whole
// (a link in its place is replaced, not followed). Destroyed or discarded without a
// successful Commit, the temporary file is removed and the target is untouched. The new file
// gets the permissions of the file it replaces, or the usual ones of a new file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

class ReplacingFile {
  public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Starts the new file for `target` (a "\" counts as "/"). False when it cannot be
    // created: the folder is missing or not writable, or `target` is a folder.
    bool Create(const std::string& target);

    // Appends `size` bytes. False when they cannot all be written (a full disk, for one).
    bool Write(const char* data, size_t size);

    // Overwrites bytes written before, at `offset` from the start of the new file.
    bool WriteAt(int64_t offset, const char* data, size_t size);

    // Puts the new file in the target's place. With `durable`, the data and the rename
    // reach the disk before it returns. False when it fails; the target is then untouched.
    bool Commit(bool durable);

    // Drops the new file; the target is untouched. Safe to call at any time.
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }

    // The system's text for the last failure, e.g. "No such file or directory".
    const std::string& ErrorText() const { return error_; }

  private:
    bool Fail(int code);

    int fd_ = -1;
    std::string target_;
    std::string temp_;
    std::string error_;
};

}  // namespace vorn
