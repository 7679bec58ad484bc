#pragma once
// Patterns in the file-name part of a path, as scripts write them: "*" stands for any run of
// characters (none included), "?" for exactly one; every other character stands for
// itself, with regard to case as the file system compares names. A pattern matches files
// only, never folders, and only in its own folder:
//
//   "Temp\*.dll"    every file in Temp/ whose name ends in ".dll"
//   "Temp\setup.?"  "setup.1", "setup.x", not "setup.10"
//   "*\a.txt"       no pattern: "*" is a folder's name here
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// True when the file-name part of `path` holds "*" or "?".
bool HasWildcards(std::string_view path);

// True when the file name `name` matches the pattern `pattern` (file-name parts only).
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The files that `pathOrPattern` names, as native paths in name order: every file a
// pattern matches, or the file itself when it names an existing file; empty otherwise.
std::vector<std::string> MatchingFiles(const std::string& pathOrPattern);

// True when `pathOrPattern` names at least one existing file.
inline bool AnyFileMatches(const std::string& pathOrPattern) {
    return !MatchingFiles(pathOrPattern).empty();
}

}  // namespace vorn
