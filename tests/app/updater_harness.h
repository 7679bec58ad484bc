#pragma once
// The real VORNUpdater, copied into a temporary folder and run on a private home, with
// helpers to prepare its configuration and to read its log.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "test_support.h"

namespace vorn::test {

struct Updater {
    TempDir dir;
    std::string exe = dir / "app/VORNUpdater";
    std::string conf = dir / "home/.config/Trevandel/Updater.conf";
    std::string log = dir / "home/.local/state/VORN/Updater/updater.log";

    Updater() {
        std::filesystem::create_directories(dir / "app");
        std::filesystem::copy_file(VORN_UPDATER_EXE, exe);
        std::filesystem::create_directories(dir / "run");
        ::chmod((dir / "run").c_str(), 0700);
    }
    // A second copy of the program at another path.
    std::string CopyAt(const std::string& relative) const {
        std::filesystem::create_directories(std::filesystem::path(dir / relative).parent_path());
        std::filesystem::copy_file(VORN_UPDATER_EXE, dir / relative);
        return dir / relative;
    }
    std::map<std::string, std::string> Env() const {
        return {{"HOME", dir / "home"},
                {"XDG_CONFIG_HOME", dir / "home/.config"},
                {"XDG_CONFIG_DIRS", dir / "etc"},
                {"XDG_DATA_HOME", dir / "home/.local/share"},
                {"XDG_STATE_HOME", dir / "home/.local/state"},
                {"XDG_RUNTIME_DIR", dir / "run"},
                {"QT_QPA_PLATFORM", "offscreen"}};
    }
    // An update list with Help and New Folders to update, and an installed-versions file.
    void WriteProduct() const {
        WriteFile(dir / "product/update.ini",
                  "[Program]\nNeedUpdate=No\nTitle=Program\n"
                  "[Help]\nNeedUpdate=Yes\nTitle=Help\n"
                  "[NewFolders]\nNeedUpdate=Yes\nTitle=New Folders\n");
        WriteFile(dir / "product/versions.ini", "");
        WriteFile(conf, "[Software\\Trevandel\\Updater]\nPrgName=Atlas\nUDaterINIPath=" +
                            dir / "product/update.ini" +
                            "\nVersionINIPath=" + dir / "product/versions.ini" + "\n");
    }
    std::string Log() const { return ReadFile(log).value_or(""); }
    bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }
    size_t Starts() const {
        size_t count = 0;
        const std::string log = Log();
        for (size_t at = log.find("\tVORN Updater started\n"); at != std::string::npos;
             at = log.find("\tVORN Updater started\n", at + 1)) {
            ++count;
        }
        return count;
    }
};

}  // namespace vorn::test
