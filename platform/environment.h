#pragma once
// The process environment as the Linux implementations read it.
#include <string>
#include <vector>

namespace vorn {

// The variable's value, or `def` when it is unset or empty.
std::string EnvOr(const char* name, const std::string& def);

// $HOME, or the password database's home folder when HOME is unset; no trailing "/".
std::string HomeFolder();

// A colon-separated list, empty entries dropped.
std::vector<std::string> SplitPathList(const std::string& list);

}  // namespace vorn
