#pragma once
// The plain file-system tests and calls the core needs. Paths are taken as written by the
// system (a "\" counts as "/"). None of these raises.
#include <string>

namespace vorn {

// True only for an existing regular file (or a link to one); a folder does not count.
bool FileExists(const std::string& path);

// True only for an existing folder (or a link to one).
bool DirectoryExists(const std::string& path);

// Creates one folder level; its parent must exist. False when it cannot be created,
// also when something of that name exists already.
bool CreateDir(const std::string& path);

// The path made absolute against the current folder, with "." and ".." parts resolved as
// text: "a\..\b.txt" -> "<current folder>/b.txt"; an empty path gives the current folder
// with a closing "/". For messages that name a file in full.
std::string FullPath(const std::string& path);

}  // namespace vorn
