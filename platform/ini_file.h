#pragma once
// Profile (INI) files, read and written one value per call.
//
//   [Program]            ; section and key names compare without regard to case
//   Updater=3            ; values are trimmed; a read returns at most 2,047 characters
//
// Opening an IniFile touches nothing; every read goes to the file, and every write reaches
// the file before it returns. A write keeps every other line (comments included) and
// replaces the file atomically: a temporary file in the same folder is written, flushed and
// renamed over the old one, so a reader or a crash sees either the old or the new file.
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// "12" -> 12, "-7" -> -7, "$1F" -> 31, "0x1F" -> 31; anything else, and any value outside
// the 32-bit signed range, gives `def`.
int32_t StrToIntDef(std::string_view text, int32_t def);

class IniFile {
public:
    static constexpr size_t kMaxValueLength = 2047;

    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    // The value of `key` in `section`, or `def` when the file, the section or the key is
    // missing. Never fails.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

    // Stores the value, creating the section and the key when missing. Raises VornError
    // "Unable to write to <path>" when the file cannot be written; the file is then as it was.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);

private:
    std::string fileName_;
};

}  // namespace vorn
