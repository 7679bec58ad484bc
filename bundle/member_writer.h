#pragma once
// Puts a bundle's inflated members in place: makes their folders, writes their bytes to a
// ReplacementFile each and commits it.
//
// In the background way that work runs on a thread of its own, so that the file system's
// work on one member overlaps inflating the next; most of the time of unpacking many small
// files is spent creating them. The work is still done strictly in the order it was handed
// over, and the first failure ends it: everything handed over later is dropped unwritten,
// and the failure is raised to the caller at its next call (or at Finish). Otherwise each
// call does its work at once and raises its own failure.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "replacement_file.h"

namespace vorn {

class MemberWriter {
public:
    static constexpr size_t kBufferSize = 256 * 1024;

    explicit MemberWriter(bool background);
    // Drops work not yet done and a member not committed.
    ~MemberWriter();
    MemberWriter(const MemberWriter&) = delete;
    MemberWriter& operator=(const MemberWriter&) = delete;

    // Makes `folder` and the folders above it, unless it is the folder last made. A folder
    // that cannot be made shows when a file in it cannot be created.
    void MakeFolder(const std::string& folder);

    // Starts a new file for `path` (ReplacementFile), dropping one begun and not committed.
    void Begin(const std::string& path);

    // Room for kBufferSize bytes, to be filled and then handed over with Write. Waits while
    // every buffer is handed over. The same buffer again until it is.
    char* Buffer();

    // Hands the first `size` bytes of the buffer last given by Buffer to the file begun last.
    void Write(size_t size);

    // Puts the file begun last in its target's place when `commit`; else drops it.
    void EndFile(bool commit);

    // Waits until all work handed over is done and drops a member not committed; then
    // raises the first failure, if there was one. Call it once, also when unpacking failed:
    // members committed before stay, and a failure of the writer, which always concerns
    // earlier work, is raised in place of the caller's.
    void Finish();

private:
    struct Job {
        enum class Kind { kFolder, kBegin, kWrite, kCommit, kDrop } kind;
        std::string path;
        char* data = nullptr;
        size_t size = 0;
    };

    void Hand(Job job);
    void Do(const Job& job);
    void Work();

    std::string lastFolder_;                // the folder last made or found
    std::optional<ReplacementFile> file_;  // the member being written
    std::vector<std::unique_ptr<char[]>> buffers_;
    char* current_ = nullptr;  // given by Buffer, not yet handed over

    // Shared with the thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<char*> free_;
    bool threadWaits_ = false;  // for a job
    bool callerWaits_ = false;  // for a buffer
    bool closing_ = false;  // no more jobs: the thread ends once the queue is empty
    bool dropping_ = false; // jobs left are dropped
    std::exception_ptr failure_;
    std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace vorn
