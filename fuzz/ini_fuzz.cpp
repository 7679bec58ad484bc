// Profile files: any content, then one write. The write must keep every other value and the
// written value must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ini_file.h"

namespace {

const std::string& FuzzFile() {
    static const std::string path = [] {
        // A memory file system keeps the atomic write's fsync cheap.
        char tmpl[] = "/dev/shm/vorn-ini-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        return std::string(tmpl) + "/f.ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = FuzzFile();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    vorn::IniFile ini(path);
    const char* sections[] = {"A", "S", "Program"};
    const char* keys[] = {"K", "X", "Updater"};
    std::string before[3][3];
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 3; ++k) before[s][k] = ini.ReadString(sections[s], keys[k], "<none>");
        (void)ini.ReadInteger(sections[s], "Updater", 0);
    }
    ini.WriteString("S", "K", "written");
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 3; ++k) {
            const std::string after = ini.ReadString(sections[s], keys[k], "<none>");
            const bool written = s == 1 && k == 0;
            if (written ? after != "written" : after != before[s][k]) std::abort();
        }
    }
    return 0;
}
