#pragma once
// Blanks as scripts and profile files count them: every character with a code from 0 to 32
// (the space and all control characters, tab included).
#include <string_view>

namespace vorn {

inline bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The text without blanks at either end: " \ta b\r\n" -> "a b".
inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text without blanks at its start: " \ta b " -> "a b ".
inline std::string_view TrimLeftBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

}  // namespace vorn
