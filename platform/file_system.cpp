/*
 * Wraps POSIX and std::filesystem calls behind boolean or optional results; every function
 * converts its path with ToNativePath, and an empty path gives false, nullopt or "".
 */
#include "file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "path_text.h"

namespace vorn {

namespace {
bool StatMode(const std::string& path, mode_t kind) {
    if (path.empty()) return false;
    struct stat st {};
    // stat follows links, so a link to a file counts as a file; the type bits are compared whole,
    // so a socket or device never counts.
    return ::stat(ToNativePath(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}
}  // namespace

bool FileExists(const std::string& path) { return StatMode(path, S_IFREG); }

bool DirectoryExists(const std::string& path) { return StatMode(path, S_IFDIR); }

bool CreateDir(const std::string& path) {
    if (path.empty()) return false;
    // The mode 0777 is reduced by the process umask; an existing entry of that name makes mkdir
    // fail.
    return ::mkdir(ToNativePath(path).c_str(), 0777) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(ToNativePath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only bad() counts as failure; an empty file gives an empty string rather than nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

bool RemoveDir(const std::string& path) {
    if (path.empty()) return false;
    return ::rmdir(ToNativePath(path).c_str()) == 0;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(ToNativePath(path), ec);
    // Any error from making the path absolute gives "" as well.
    return ec ? std::string() : absolute.string();
}

bool SetCurrentDir(const std::string& path) {
    if (path.empty()) return false;
    return ::chdir(ToNativePath(path).c_str()) == 0;
}

std::optional<std::vector<std::string>> ListVisibleFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(ToNativePath(folder), ec);
    // The iterator is built first; the empty folder and any open error are both turned into
    // nullopt.
    if (folder.empty() || ec) return std::nullopt;
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        // Names starting with "." are hidden; is_regular_file follows links, and an entry whose
        // type cannot be read is left out.
        if (name.front() != '.' && it->is_regular_file(typeError)) names.push_back(name);
    }
    // An error while stepping through the folder discards the partial list.
    if (ec) return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vorn
