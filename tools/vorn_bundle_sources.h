#pragma once
// Which files `vorn-bundle pack` packs, and under which stored folder and name.
#include <string>
#include <vector>

namespace vorn {

struct PackSource {
    std::string file;    // where the bytes are read from
    std::string folder;  // stored folder, parts separated by "\"; empty at the bundle's root
    std::string name;
};

// The files that `paths` name, each relative to `base` (empty: the current folder): a file
// is stored under its relative path ("docs/b.txt" -> folder "docs", name "b.txt"), a folder
// adds every regular file below it the same way. Sorted by stored path (byte order), each
// file once; `exclude` (the bundle being written) is left out. Raises VornError for a path
// that is absolute, holds a ".." part or a "\", or names nothing.
std::vector<PackSource> CollectPackSources(const std::string& base,
                                           const std::vector<std::string>& paths,
                                           const std::string& exclude);

}  // namespace vorn
