#include "file_system.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(ToNativePath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

}  // namespace vorn
