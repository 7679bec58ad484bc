// Profile files: any content, then one write. The write must keep every other value, the
// written value must read back (cut to the longest value a read returns), and an integer
// read must agree with the text read.
//
// Input: the file's content, or "section|key|value", a NUL byte, then the file's content;
// the write goes to "S", "K", "written" without a NUL. Names are made storable first: no
// line break, no "]" in a section, no "=" in a key, no blank at an end, a key not taken for
// a comment or a section.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "blank_text.h"
#include "fuzz_support.h"
#include "ini_file.h"

namespace {

using vorn::fuzz::Require;

const std::string& FuzzFile() {
    static const std::string path = (vorn::fuzz::WorkFolder("vorn-ini-fuzz") / "f.ini").string();
    return path;
}

std::string Storable(std::string_view text, std::string_view drop) {
    std::string out;
    for (char c : text) {
        if (c != '\r' && c != '\n' && drop.find(c) == std::string_view::npos) out += c;
    }
    return std::string(vorn::TrimBlanks(out));
}

bool SameText(std::string_view a, std::string_view b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

std::string SwapCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

struct Write {
    std::string section = "S", key = "K", value = "written";
};

Write WriteFrom(std::string_view spec) {
    Write w;
    const size_t bar1 = spec.find('|');
    const size_t bar2 = bar1 == std::string_view::npos ? bar1 : spec.find('|', bar1 + 1);
    if (bar2 == std::string_view::npos) return w;
    const std::string section = Storable(spec.substr(0, bar1), "]");
    const std::string key = Storable(spec.substr(bar1 + 1, bar2 - bar1 - 1), "=");
    if (section.empty() || key.empty() || key.front() == ';' || key.front() == '[') return w;
    return {section, key, Storable(spec.substr(bar2 + 1), "")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    const Write w = nul == std::string_view::npos ? Write{} : WriteFrom(input.substr(0, nul));
    const std::string_view content = nul == std::string_view::npos ? input : input.substr(nul + 1);

    const std::string& path = FuzzFile();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    vorn::IniFile ini(path);
    const std::vector<std::string> sections = {"A", "S", "Program", w.section, SwapCase(w.section)};
    const std::vector<std::string> keys = {"K", "X", "Updater", w.key, SwapCase(w.key)};
    std::vector<std::string> before;
    for (const auto& s : sections) {
        for (const auto& k : keys) {
            before.push_back(ini.ReadString(s, k, "<none>"));
            const std::string text = ini.ReadString(s, k, "");
            Require(ini.ReadInteger(s, k, -99) == vorn::StrToIntDef(text, -99),
                    "an integer read disagrees with the text");
        }
    }
    ini.WriteString(w.section, w.key, w.value);
    size_t at = 0;
    for (const auto& s : sections) {
        for (const auto& k : keys) {
            const std::string after = ini.ReadString(s, k, "<none>");
            if (SameText(s, w.section) && SameText(k, w.key)) {
                Require(after == w.value.substr(0, vorn::IniFile::kMaxValueLength),
                        "the written value does not read back");
            } else {
                Require(after == before[at], "a write changed another value");
            }
            ++at;
        }
    }
    return 0;
}
