#pragma once
// A new file written in the place of another, all or nothing.
//
//   ReplacingFile file;
//   if (!file.Create(target) || !file.Write(data, size) || !file.Commit(false)) {
//       report(file.ErrorText());   // the target is as it was
//   }
//
// The bytes go to a file in the target's folder that has no name yet (or, where the file
// system cannot do that, a hidden temporary name). Commit gives it the target's name,
// replacing whatever file or link was there (a link is replaced, not followed). Destroyed
// or discarded without a successful Commit, the new file vanishes and the target is
// untouched. The new file gets the permissions of the file it replaces, or those of any
// new file.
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
    // created: the folder is missing or not writable, or `target` ends with "/".
    bool Create(const std::string& target);

    // Appends `size` bytes. False when they cannot all be written (a full disk, for one).
    bool Write(const char* data, size_t size);

    // Overwrites bytes written before, at `offset` from the start of the new file.
    bool WriteAt(int64_t offset, const char* data, size_t size);

    // Puts the new file in the target's place. With `durable`, the data and the new name
    // reach the disk before it returns. False when it fails; the target is then untouched
    // (but for a write error that shows only once the file is in place).
    bool Commit(bool durable);

    // After a failed Commit: true when the file could not be put in place (a folder has
    // the target's name, say) rather than not written.
    bool PlaceFailed() const { return placeFailed_; }

    // Drops the new file; the target is untouched. Safe to call at any time.
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }

    // Makes new files use a hidden temporary name from the start, as on a file system that
    // cannot make unnamed files; for tests of that way.
    static void UseNamedFilesOnly(bool namedOnly);

    // The system's text for the last failure, e.g. "No such file or directory".
    const std::string& ErrorText() const { return error_; }

  private:
    bool Fail(int code);
    bool TakeOldPermissions();
    bool Place();

    int fd_ = -1;
    std::string target_;
    std::string temp_;  // the new file's temporary name; empty while it has none
    std::string error_;
    bool placeFailed_ = false;
};

}  // namespace vorn
