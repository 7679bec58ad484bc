#pragma once
// How a script line yields its arguments. A line is read up to its 255th character; the first
// "#" begins a comment tail; the space (code 32) is the only separator; blanks are the codes
// 0 to 32. The argument text is what follows the command word's space, trimmed:
//
//   "CopyFile a b # copy the readme"      one argument: "a b"   two: "a", "b"
//   "DownLoad   a   b  "                  one argument: "a   b" two: "a", "b"
//   "CopyFile a b c"                      two: "a", "b c" (the second takes the rest)
//   "CopyFile a#b c"                      one argument: "a"     two: split fails
//   "RunPrg %InstallPath%My Tools\S.exe"  one argument: "%InstallPath%My Tools\S.exe"
//   "RunPrg"                              one argument: ""      two: split fails
//
// A line indented with blanks is split as if it were not indented. Pure functions.
#include <string>

namespace vorn {

// Only this many characters of a line are read.
inline constexpr size_t kScriptLineLength = 255;

// `Word1` becomes the line's whole argument text, spaces inside it included (possibly
// empty). Always true.
bool GetOneWord(const std::string& CmdString, std::string& Word1);

// Splits the argument text at its first space: `Word1` is the text before it, `Word2` all
// that follows, each trimmed. False when the argument text holds no space; `Word1` and
// `Word2` are then left as they were.
bool GetTwoWords(const std::string& CmdString, std::string& Word1, std::string& Word2);

}  // namespace vorn
