// Repeats one kind of write for ever, so that a test can kill it at any moment:
//
//   fault_worker unzip READY BUNDLE_A BUNDLE_B FOLDER   unpacks A and B into FOLDER in turn
//   fault_worker ini READY FILE                          writes Help=1, 2, 3... into FILE
//
// The file READY appears once the first round is complete.
#include <cstdio>
#include <string>

#include "ini_file.h"
#include "zlib_multiple.h"

namespace {

void MarkReady(const std::string& ready) {
    if (std::FILE* f = std::fopen(ready.c_str(), "w")) std::fclose(f);
}

int Unzip(const std::string& ready, const std::string& a, const std::string& b,
          const std::string& folder) {
    vorn::TJvZlibMultiple bundles;
    for (long round = 0;; ++round) {
        bundles.DecompressFile(round % 2 == 0 ? a : b, folder, true, false);
        if (round == 0) MarkReady(ready);
    }
}

int Ini(const std::string& ready, const std::string& file) {
    vorn::IniFile versions(file);
    for (int32_t value = 1;; ++value) {
        versions.WriteInteger("Help", "Help", value);
        if (value == 1) MarkReady(ready);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "unzip" && argc == 6) return Unzip(argv[2], argv[3], argv[4], argv[5]);
        if (mode == "ini" && argc == 4) return Ini(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: fault_worker unzip READY A B FOLDER | ini READY FILE\n");
    return 2;
}
