/*
 * Finds, on Linux, the user's application-data folder, documents folder and the running program.
 * The data folder comes from XDG_DATA_HOME or ~/.local/share and is created when missing. The
 * documents folder is parsed out of user-dirs.dirs under the config folder, with home as the
 * fallback. The program's path is read from the /proc/self/exe link. Each call looks at the
 * environment and the files anew.
 */
#include "xdg_system_folders.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "environment.h"
#include "path_text.h"

namespace vorn {

std::string DocumentsDirFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    const std::string key = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        // Only a line whose first non-blank text is exactly the key counts: "
        // XDG_DOCUMENTS_DIR=..." matches, but "#XDG_DOCUMENTS_DIR=..." and "XDG_DOCUMENTS_DIR
        // =..." are skipped.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        // Quotes are dropped only when both ends have one, so "\"$HOME/Docs\"" becomes
        // "$HOME/Docs", while a lone quote stays.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // Only a leading "$HOME" is expanded: with home "/home/u", "$HOME/Documents" becomes
        // "/home/u/Documents", but "${HOME}/Documents" stays as written.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The first matching line wins; later ones are not read.
        return value;
    }
    return {};
}

std::string XdgSystemFolders::AppDataFolder() {
    const std::string folder = EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share");
    // The XDG base directory rules have applications create it when it is missing, as
    // Windows always has its application-data folder; a failure shows when the updater's
    // own folders below it cannot be made.
    std::error_code ec;
    // Only when this call created the folder is its mode set to owner-only; a folder that already
    // existed keeps its mode.
    if (std::filesystem::create_directories(folder, ec)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    return WithTrailingSlash(folder);
}

std::string XdgSystemFolders::PersonalFolder() {
    const std::string home = HomeFolder();
    const std::string config = EnvOr("XDG_CONFIG_HOME", home + "/.config");
    std::ifstream in(config + "/user-dirs.dirs");
    std::string documents;
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        documents = DocumentsDirFromUserDirs(text.str(), home);
    }
    // A missing file, a file without the key and an empty value all fall back to home; if home is
    // empty too, "/" is returned.
    if (documents.empty()) documents = home;
    return documents.empty() ? "/" : WithTrailingSlash(documents);
}

std::string XdgSystemFolders::ExecutablePath() {
    std::vector<char> buffer(4096);
    // readlink adds no terminator, so the count n sets the string's length; a failure (-1) gives
    // an empty string.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), static_cast<size_t>(n)) : std::string();
}

}  // namespace vorn
