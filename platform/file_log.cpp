/*
 * Appends time-stamped lines to a log file, opening it on the first write and rotating it to a
 * single ".1" file when it reaches the limit.
 */
#include "file_log.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "environment.h"
#include "path_text.h"

namespace vorn {

FileLog::FileLog(std::string path) : path_(std::move(path)) {}

std::string FileLog::DefaultPath() {
    // An empty XDG_STATE_HOME counts as unset, since EnvOr falls back on empty values too.
    return EnvOr("XDG_STATE_HOME", HomeFolder() + "/.local/state") + "/VORN/Updater/updater.log";
}

bool FileLog::Open() {
    if (file_) return true;
    std::error_code ec;
    // Errors from creating the folder are ignored; a failed fopen below reports the problem
    // instead.
    std::filesystem::create_directories(ExtractFilePath(path_), ec);
    file_.reset(std::fopen(path_.c_str(), "ab"));
    return file_ != nullptr;
}

void FileLog::Write(std::string_view text) {
    if (!Open()) return;
    // The position after earlier appends gives the file's size; at the limit the file is closed,
    // renamed to ".1" (replacing an older one) and a fresh file is opened.
    if (std::ftell(file_.get()) >= kRotateAt) {
        file_.reset();
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".1", ec);
        if (!Open()) return;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S\t", &local);
    std::fputs(stamp, file_.get());
    std::fwrite(text.data(), 1, text.size(), file_.get());
    std::fputc('\n', file_.get());
    // Flushed after every line, so lines written before a crash stay in the file.
    std::fflush(file_.get());
}

}  // namespace vorn
