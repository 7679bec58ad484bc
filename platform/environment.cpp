/*
 * Reads environment variables with an empty value treated as unset, finds the home folder, and
 * splits colon-separated path lists.
 */
#include "environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace vorn {

std::string EnvOr(const char* name, const std::string& def) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : def;
}

std::string HomeFolder() {
    std::string home = EnvOr("HOME", "");
    if (home.empty()) {
        // The password database is consulted only when HOME is unset or empty.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // Trailing slashes have been stripped, except for a lone root "/": "/home/u//" becomes
    // "/home/u".
    return home;
}

std::vector<std::string> SplitPathList(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ':');) {
        // Empty entries are dropped: "a::b:" gives {"a", "b"}.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace vorn
