#pragma once
// The plain file-system tests and calls the core needs. Paths are taken as written by the
// system (a "\" counts as "/"). None of these raises.
#include <optional>
#include <string>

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

}  // namespace vorn
