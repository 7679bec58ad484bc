#include "member_writer.h"

#include <utility>

#include "member_path.h"

namespace vorn {

namespace {
// Enough for the thread to be kept busy while the next members are inflated: a waiting
// caller is woken only once half of them are free again, so that the two threads do not
// take turns member by member.
constexpr size_t kBackgroundBuffers = 16;
}  // namespace

MemberWriter::MemberWriter(bool background) {
    for (size_t i = 0; i < (background ? kBackgroundBuffers : 1); ++i) {
        buffers_.push_back(std::make_unique_for_overwrite<char[]>(kBufferSize));
        free_.push_back(buffers_.back().get());
    }
    if (background) thread_ = std::thread(&MemberWriter::Work, this);
}

MemberWriter::~MemberWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        dropping_ = closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void MemberWriter::MakeFolder(const std::string& folder) {
    Hand({Job::Kind::kFolder, folder, nullptr, 0});
}

void MemberWriter::Begin(const std::string& path) {
    Hand({Job::Kind::kBegin, path, nullptr, 0});
}

char* MemberWriter::Buffer() {
    if (current_) return current_;
    std::unique_lock lock(mutex_);
    if (free_.empty()) {
        callerWaits_ = true;
        changed_.wait(lock, [this] { return !free_.empty(); });
        callerWaits_ = false;
    }
    current_ = free_.back();
    free_.pop_back();
    return current_;
}

void MemberWriter::Write(size_t size) {
    if (!thread_.joinable()) {
        file_->Write(current_, size);  // the buffer stays with the caller, for the next bytes
        return;
    }
    Hand({Job::Kind::kWrite, {}, std::exchange(current_, nullptr), size});
}

void MemberWriter::EndFile(bool commit) {
    Hand({commit ? Job::Kind::kCommit : Job::Kind::kDrop, {}, nullptr, 0});
}

void MemberWriter::Finish() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    file_.reset();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void MemberWriter::Hand(Job job) {
    if (!thread_.joinable()) {
        Do(job);
        return;
    }
    std::unique_lock lock(mutex_);
    if (failure_) {
        // Nothing more will be done; the caller hears of the failure now.
        if (job.data) free_.push_back(job.data);
        std::rethrow_exception(failure_);
    }
    jobs_.push_back(std::move(job));
    // Waking the thread costs more than a small job: it is woken only when it has run out
    // of work, and then only once there is a whole file or a buffer of bytes for it.
    const bool wake = threadWaits_ && jobs_.back().kind != Job::Kind::kFolder &&
                      jobs_.back().kind != Job::Kind::kBegin;
    lock.unlock();
    if (wake) changed_.notify_all();
}

void MemberWriter::Do(const Job& job) {
    switch (job.kind) {
        case Job::Kind::kFolder:
            if (job.path != lastFolder_ && ForceDirectories(job.path)) lastFolder_ = job.path;
            break;
        case Job::Kind::kBegin:
            file_.reset();
            file_.emplace(job.path, ReplacementFile::Sync::No);
            break;
        case Job::Kind::kWrite:
            file_->Write(job.data, job.size);
            break;
        case Job::Kind::kCommit:
            file_->Commit();
            file_.reset();
            break;
        case Job::Kind::kDrop:
            file_.reset();
            break;
    }
}

// The thread: does the jobs in turn until Finish or the destructor closes the queue.
void MemberWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        threadWaits_ = true;
        changed_.wait(lock, [this] { return !jobs_.empty() || closing_; });
        threadWaits_ = false;
        if (jobs_.empty()) return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (!failure_ && !dropping_) {
            lock.unlock();
            std::exception_ptr error;
            try {
                Do(job);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            failure_ = error;
        }
        if (job.data) {
            free_.push_back(job.data);
            if (callerWaits_ && (free_.size() >= kBackgroundBuffers / 2 || jobs_.empty()))
                changed_.notify_all();
        }
    }
}

}  // namespace vorn
