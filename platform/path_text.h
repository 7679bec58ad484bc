#pragma once
// Path texts as scripts, profile values and bundles write them: Windows-style "\" is
// accepted everywhere and becomes "/" only when a path reaches the file system.
#include <string>
#include <string_view>

namespace vorn {

// "C:\a\b.txt" -> "C:/a/b.txt"; every "\" becomes "/", nothing else changes.
std::string ToNativePath(std::string_view path);

// Text behind the last "/" or "\": "a/b\c.txt" -> "c.txt"; all of it when it has neither.
std::string ExtractFileName(std::string_view path);

// Text up to and including the last "/" or "\": "a/b\c.txt" -> "a/b\"; empty when none.
std::string ExtractFilePath(std::string_view path);

// Appends "/" unless the text is empty or already ends with "/" or "\".
std::string WithTrailingSlash(std::string_view folder);

}  // namespace vorn
