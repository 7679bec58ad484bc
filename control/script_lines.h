#pragma once
// The lines of a fetched update script: split at CR LF, at a lone LF and at a lone CR;
// a NUL byte ends the text; a line break at the very end adds no empty line.
//   "a\r\nb\rc\n" -> {"a", "b", "c"};  "a\n\n" -> {"a", ""};  "" -> {}
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

std::vector<std::string> SplitScriptLines(std::string_view text);

}  // namespace vorn
