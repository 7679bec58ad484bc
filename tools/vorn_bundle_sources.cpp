/*
 * Turns the pack command's paths into the list of files to store, each with a stored folder and
 * name. Each path given, and each file found below a given folder, is normalised and checked, then
 * filed into a map keyed by stored path. The map both sorts the entries and drops duplicates, and
 * is copied out in key order.
 */
#include "vorn_bundle_sources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "vorn_error.h"

namespace fs = std::filesystem;

namespace vorn {

namespace {

// "docs/./b.txt" -> "docs/b.txt"; raises for what cannot be stored under the bundle's root.
fs::path StoredRelative(const std::string& path) {
    // Normalising first means "a/../b" becomes "b" and passes, while "../b" keeps its ".." part
    // and is refused below.
    const fs::path relative = fs::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute()) {
        throw VornError("Not a path relative to the folder packed: " + path);
    }
    for (const fs::path& part : relative) {
        if (part == "..") throw VornError("Not a path inside the folder packed: " + path);
        // Stored folders use "\" as their separator, so a name holding one would read back as a
        // different folder.
        if (part.string().find('\\') != std::string::npos) {
            throw VornError("A name with a \"\\\" cannot be stored in a bundle: " + path);
        }
    }
    return relative;
}

void Add(std::map<std::string, PackSource>& sources, const fs::path& file,
         const fs::path& relative) {
    PackSource source;
    source.file = file.string();
    source.name = relative.filename().string();
    // Joins the parent parts with "\": "docs/img/a.png" gives folder "docs\img" and name "a.png".
    for (const fs::path& part : relative.parent_path()) {
        if (part == ".") continue;
        if (!source.folder.empty()) source.folder += '\\';
        source.folder += part.string();
    }
    const std::string stored =
        source.folder.empty() ? source.name : source.folder + "\\" + source.name;
    // emplace keeps the first source for a stored path, so a file named both directly and through
    // its folder is stored once.
    sources.emplace(stored, std::move(source));
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // An empty path never matches, and an error from equivalent, such as a missing file, counts as
    // not the same file.
    return !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

std::vector<PackSource> CollectPackSources(const std::string& base,
                                           const std::vector<std::string>& paths,
                                           const std::string& exclude) {
    const fs::path root = base.empty() ? fs::path(".") : fs::path(base);
    const fs::path excluded = exclude;
    std::map<std::string, PackSource> sources;  // by stored path, so sorted and unique
    for (const std::string& path : paths) {
        const fs::path relative = StoredRelative(path);
        const fs::path full = root / relative;
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) {
            if (!SameFile(full, excluded)) Add(sources, full, relative);
            continue;
        }
        if (!fs::is_directory(full, ec))
            throw VornError("No such file or folder: " + full.string());
        for (auto it = fs::recursive_directory_iterator(full, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (!it->is_regular_file(ec) || SameFile(it->path(), excluded)) continue;
            const fs::path below = it->path().lexically_relative(full);
            // The result is discarded; the call is made only so that it raises for a name below
            // the folder that cannot be stored.
            StoredRelative(below.string());
            Add(sources, it->path(), (relative / below).lexically_normal());
        }
        if (ec) throw VornError("Cannot read folder " + full.string() + ": " + ec.message());
    }
    std::vector<PackSource> sorted;
    for (auto& [stored, source] : sources) sorted.push_back(std::move(source));
    return sorted;
}

}  // namespace vorn
