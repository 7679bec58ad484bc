/*
 * Turns a member's stored folder and name into paths under the destination folder. Each is
 * converted to "/" form and checked by LeavesItsFolder before it is joined to D. ForceDirectories
 * creates a folder by first creating its parent recursively.
 */
#include "member_path.h"

#include <string_view>

#include "bundle_errors.h"
#include "file_system.h"
#include "path_text.h"

namespace vorn {

namespace {

// True when `path` ("/" form) is absolute, or one of its parts is "..", or it holds a NUL
// byte, which would cut the path short where the file system reads it.
bool LeavesItsFolder(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return true;
    if (!path.empty() && path.front() == '/') return true;
    size_t start = 0;
    // `<=` also checks the part after the last "/": for "a/..", the first part ends at 1, then
    // start 2 and end 4 give "..", so it fails.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string DestinationFolder(const std::string& directory) {
    return WithTrailingSlash(ToNativePath(directory));
}

void CheckMemberPath(const MemberHeader& header) {
    if (LeavesItsFolder(ToNativePath(header.folder)) ||
        LeavesItsFolder(ToNativePath(header.name))) {
        std::string shown = header.StoredPath();
        for (char& c : shown) {
            // Each NUL byte is shown as '?' in the message.
            if (c == '\0') c = '?';
        }
        throw EBundlePathError("Bundle member path leaves the destination folder: " + shown);
    }
}

std::string RelativeTarget(const MemberHeader& header, bool relativePaths) {
    if (!relativePaths) return ToNativePath(header.name);
    return WithTrailingSlash(ToNativePath(header.folder)) + ToNativePath(header.name);
}

bool ForceDirectories(const std::string& folder) {
    std::string path = folder;
    if (!path.empty() && path.back() == '/') path.pop_back();
    // After one "/" is dropped, "a//" still ends with "/" and counts as done, as does the root
    // "/".
    if (path.empty() || path.back() == '/' || DirectoryExists(path)) return true;
    const std::string parent = ExtractFilePath(path);
    // Recursion climbs to the first existing folder. && stops at the first failure, so a child is
    // not tried when its parent could not be made.
    return (parent.empty() || ForceDirectories(parent)) && CreateDir(path);
}

}  // namespace vorn
