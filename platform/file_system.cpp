#include "file_system.h"

#include <sys/stat.h>

#include <filesystem>

#include "path_text.h"

namespace vorn {

namespace {
bool StatMode(const std::string& path, mode_t kind) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(ToNativePath(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}
}  // namespace

bool FileExists(const std::string& path) { return StatMode(path, S_IFREG); }

bool DirectoryExists(const std::string& path) { return StatMode(path, S_IFDIR); }

bool CreateDir(const std::string& path) {
    if (path.empty()) return false;
    return ::mkdir(ToNativePath(path).c_str(), 0777) == 0;
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return WithTrailingSlash(std::filesystem::current_path(ec).string());
    const auto full = std::filesystem::absolute(ToNativePath(path), ec);
    return ec ? ToNativePath(path) : full.lexically_normal().string();
}

}  // namespace vorn
