#pragma once
// A file that takes the place of `path` only once it is complete.
//
// The bytes go to a new file in the target's folder (so that putting it in place never
// crosses file systems) that has no name until Commit gives it the target's, in one step,
// keeping the old file's permissions. Where the file system cannot make a file without a
// name, it gets a short hidden temporary name instead (short, so that a target name of the
// longest length still fits). Until Commit, and whenever anything fails, the target stays
// exactly as it was: a ReplacementFile destroyed without a successful Commit leaves nothing
// behind. A target that is a link to a file is replaced at the link's destination; when
// that is on another file system, Commit copies the bytes to a new file there first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vorn {

class ReplacementFile {
public:
    // Whether Commit waits until the bytes are on the disk before the file takes its
    // place. Profile files want that; large downloads and unpacked files, which a failed
    // run simply writes again, need not pay it.
    enum class Sync { OnCommit, No };

    // Creates the new file. `path` may be written with "\". Raises EFCreateError
    // "Cannot create file "<path>". <reason>" when it cannot (missing folder, no access).
    explicit ReplacementFile(std::string path, Sync sync = Sync::OnCommit);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends bytes through a large buffer. Raises EWriteError
    // "Cannot write file "<path>". <reason>" (e.g. the disk is full).
    void Write(const char* data, size_t size);
    void Write(std::string_view data) { Write(data.data(), data.size()); }

    // Overwrites bytes written before, `offset` bytes from the file's start; later Writes
    // still append. Raises as Write does.
    void WriteAt(int64_t offset, std::string_view data);

    // Puts the file in the target's place. Raises EWriteError as Write does, or
    // EFCreateError "Cannot create file "<path>". <reason>" when it cannot take the
    // target's place (a folder has its name, say); the target is then unchanged. Call at
    // most once.
    void Commit();

    // How new files are made, for tests of each way: kBest makes them unnamed where the
    // file system can and links them in directly where the kernel lets it (from 6.10);
    // kUnnamedThroughProc links them through /proc, as older kernels need; kNamed gives
    // them a hidden temporary name from the start, as where the file system cannot make
    // unnamed files.
    enum class Way { kBest, kUnnamedThroughProc, kNamed };
    static void UseWay(Way way);

private:
    [[noreturn]] void Fail(bool creating, int error) const;
    void WriteOut(const char* data, size_t size, int64_t offset);
    void Flush();
    bool Place();
    bool PlaceOver();
    bool MoveToTargetFolder();
    void Close();

    std::string path_;    // as the caller wrote it, for messages
    std::string target_;  // on the file system; at Commit, a link there is followed
    std::string temp_;    // the new file's temporary name; empty while it has none
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;  // made at the first small write
    size_t buffered_ = 0;
    Sync sync_;
    bool committed_ = false;
};

}  // namespace vorn
