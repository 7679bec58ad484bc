/*
 * Splits and rewrites path text without the file system: both "/" and "\" count as separators for
 * the name and folder, and only ToNativePath changes them.
 */
#include "path_text.h"

#include <algorithm>

namespace vorn {

namespace {
size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }
}  // namespace

std::string ToNativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::string ExtractFileName(std::string_view path) {
    const size_t sep = LastSeparator(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string ExtractFilePath(std::string_view path) {
    const size_t sep = LastSeparator(path);
    // The folder keeps its separator, "a/b\c.txt" giving "a/b\", so a file name can be appended
    // directly.
    return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string WithTrailingSlash(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && result.back() != '/' && result.back() != '\\') result += '/';
    return result;
}

}  // namespace vorn
