/*
 * Matches file names against "*" and "?" patterns and lists the regular files in one folder that a
 * pattern matches; MatchingFiles converts the path, splits it into folder and name, and tests each
 * entry with MatchesPattern.
 */
#include "file_pattern.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "file_system.h"
#include "path_text.h"

namespace vorn {

bool HasWildcards(std::string_view path) {
    return ExtractFileName(path).find_first_of("*?") != std::string::npos;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match that backtracks only to the last "*": linear in practice, never
    // exponential.
    size_t n = 0, p = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remember where this star stands in both strings and first let it match nothing; a
            // later mismatch comes back here.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Backtrack: the last star swallows one more name character. E.g. "a.dll" against
            // "*.dll": "." fails on "a", so the star takes "a" and "." then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Only trailing stars may remain once the name is used up; characters compare byte for byte.
    return p == pattern.size();
}

std::vector<std::string> MatchingFiles(const std::string& pathOrPattern) {
    const std::string native = ToNativePath(pathOrPattern);
    if (!HasWildcards(native)) {
        // Without wildcards only an existing regular file counts, as FileExists tests it.
        if (FileExists(native)) return {native};
        return {};
    }
    namespace fs = std::filesystem;
    const std::string folder = ExtractFilePath(native);
    const std::string pattern = ExtractFileName(native);
    std::vector<std::string> files;
    std::error_code ec;
    // An empty folder part means the current folder, and the results are then bare names; a read
    // error ends the listing quietly with what was found.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (MatchesPattern(name, pattern) && it->is_regular_file(typeError)) {
            files.push_back(folder + name);
        }
    }
    // Sorted as byte strings, so "B.dll" comes before "a.dll".
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace vorn
