/*
 * Reads and writes single INI values by reparsing the whole file on every call: SplitLines keeps
 * each line with its own ending, FindSection and FindKey locate the first matching section and
 * key, and a write rebuilds the text from those lines and replaces the file through
 * ReplacementFile. Nothing is kept between calls but the file name, so each call sees the file as
 * it is now.
 */
#include "ini_file.h"

#include <unistd.h>

#include <climits>
#include <optional>
#include <vector>

#include "blank_text.h"
#include "file_system.h"
#include "path_text.h"
#include "replacement_file.h"
#include "same_text.h"
#include "vorn_error.h"

namespace vorn {

namespace {

// The value of one hex digit in either case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One line of the file as parsed; `text` excludes the line ending, `eol` holds it.
struct Line {
    std::string text;
    std::string eol;
};

// Splits at CRLF, a lone CR or a lone LF; e.g. "a\r\nb\nc" gives ("a","\r\n"), ("b","\n"),
// ("c",""). Empty content gives no lines, and a final line ending adds no empty line.
std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back({content.substr(pos), ""});
            break;
        }
        size_t next = end + 1;
        if (content[end] == '\r' && next < content.size() && content[next] == '\n') ++next;
        lines.push_back({content.substr(pos, end - pos), content.substr(end, next - end)});
        pos = next;
    }
    return lines;
}

// "[Name]" -> "Name"; nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after "]" is ignored, so "[Name] ; note" still names "Name".
    return TrimBlanks(line.substr(1, close - 1));
}

// "Key = Value" -> "Key"; nullopt for comments and lines without "=".
std::optional<std::string_view> KeyName(std::string_view line) {
    std::string_view t = TrimBlanks(line);
    // Lines starting with ";" are comments and lines starting with "[" are headers, never keys.
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return TrimBlanks(t.substr(0, eq));
}

// Index range [begin, end) of the lines that belong to `section`, header excluded.
struct SectionRange {
    size_t header, begin, end;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i].text);
        if (!name || !SameText(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end].text)) ++end;
        // The section runs to the next header line or to the end of the file; only the first
        // matching header is used.
        return SectionRange{i, i + 1, end};
    }
    return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, SectionRange range,
                              std::string_view key) {
    for (size_t i = range.begin; i < range.end; ++i) {
        auto name = KeyName(lines[i].text);
        // The first matching key wins when a section repeats one.
        if (name && SameText(*name, key)) return i;
    }
    return std::nullopt;
}

}  // namespace

int32_t StrToIntDef(std::string_view text, int32_t def) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // A sign or prefix with no digits after it, e.g. "-" or "$", gives def; a space after the sign
    // or at the end also gives def, through the digit test.
    if (text.empty()) return def;
    int64_t value = 0;
    for (char c : text) {
        const int digit = base == 16 ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return def;
        value = value * base + digit;
        // Stopping at INT32_MAX + 1 keeps the int64 from overflowing and still lets "-2147483648"
        // through; "2147483648" passes here but fails the range check below.
        if (value > int64_t{INT32_MAX} + 1) return def;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return def;
    return static_cast<int32_t>(value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    const auto content = ReadWholeFile(ToNativePath(fileName_));
    if (!content) return std::string(def);
    const auto lines = SplitLines(*content);
    const auto range = FindSection(lines, section);
    if (!range) return std::string(def);
    const auto at = FindKey(lines, *range, key);
    if (!at) return std::string(def);
    std::string_view text = lines[*at].text;
    // The value is everything after the first "=", so it may itself contain "="; an empty value
    // gives "" rather than def.
    std::string_view value = TrimBlanks(text.substr(text.find('=') + 1));
    // Longer values are cut to kMaxValueLength characters.
    return std::string(value.substr(0, kMaxValueLength));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    // A missing key reads as "", which StrToIntDef turns into def.
    return StrToIntDef(ReadString(section, key, ""), def);
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) {
    const std::string path = ToNativePath(fileName_);
    std::string content;
    // A missing file starts from empty content; a file that exists but cannot be read fails the
    // write without being touched.
    if (::access(path.c_str(), F_OK) == 0) {
        auto existing = ReadWholeFile(path);
        if (!existing) throw VornError("Unable to write to " + fileName_);
        content = std::move(*existing);
    }
    auto lines = SplitLines(content);
    // New lines follow the file's style: CRLF when any CRLF is present, otherwise LF, also for a
    // new file.
    const std::string eol = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value);

    if (auto range = FindSection(lines, section)) {
        if (auto at = FindKey(lines, *range, key)) {
            std::string& text = lines[*at].text;
            // Indentation before the key is kept and the rest of the line is replaced, so the key
            // takes the caller's spelling and any text after the old value is dropped.
            const size_t keyStart = text.find_first_not_of(" \t");
            text = text.substr(0, keyStart) + entry;
        } else {
            // The new key goes after the section's last non-blank line, so blank lines separating
            // it from the next section stay below it.
            size_t insertAt = range->end;
            while (insertAt > range->begin && TrimBlanks(lines[insertAt - 1].text).empty()) --insertAt;
            // A last line with no line ending gets one, so the new entry starts on its own line.
            if (insertAt > 0 && lines[insertAt - 1].eol.empty()) lines[insertAt - 1].eol = eol;
            lines.insert(lines.begin() + static_cast<ptrdiff_t>(insertAt), Line{entry, eol});
        }
    } else {
        // A missing section is appended at the end of the file with its header and the entry,
        // after a line ending is added to a last unterminated line.
        if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = eol;
        lines.push_back({"[" + std::string(section) + "]", eol});
        lines.push_back({entry, eol});
    }

    std::string out;
    out.reserve(content.size() + entry.size() + section.size() + 8);
    for (const Line& line : lines) out += line.text + line.eol;
    // Any VornError from writing or committing the replacement is reported as the same write error
    // naming the file.
    try {
        ReplacementFile file(path);
        file.Write(out);
        file.Commit();
    } catch (const VornError&) {
        throw VornError("Unable to write to " + fileName_);
    }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

}  // namespace vorn
