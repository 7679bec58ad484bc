#pragma once
// The plain file-system tests and calls the core needs. Paths are taken as written by the
// system (a "\" counts as "/"). None of these raises.
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// True only for an existing regular file (or a link to one); a folder does not count.
bool FileExists(const std::string& path);

// True only for an existing folder (or a link to one).
bool DirectoryExists(const std::string& path);

// Creates one folder level; its parent must exist. False when it cannot be created,
// also when something of that name exists already.
bool CreateDir(const std::string& path);

// The whole content of a file, byte for byte; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Removes a folder that is empty. False when it is not empty or cannot be removed.
bool RemoveDir(const std::string& path);

// `path` made absolute against the current folder, as a native path (lexically: links are
// not resolved); "" for an empty path.
std::string AbsolutePath(const std::string& path);

// Makes `path` the process's current folder. False when it cannot.
bool SetCurrentDir(const std::string& path);

// The names of the files that stand directly in `folder` and are not hidden (a name that
// begins with "." is hidden), in name order; links to files count as files, folders never
// do. nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> ListVisibleFiles(const std::string& folder);

}  // namespace vorn
