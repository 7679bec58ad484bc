#pragma once
// The five update items and the names that belong to each.
#include <array>
#include <cstdint>
#include <string>

namespace vorn {

enum TIniSections { tPrg, tHelp, tTemplDB, tOtherFiles, tNewFolders };
inline constexpr int kItemCount = 5;

// Section of each item in the update list file and in the installed-versions file.
inline constexpr std::array<const char*, kItemCount> SectionTitles = {
    "Program", "Help", "TemplDB", "OtherFiles", "NewFolders"};

// Key of each item's version in the installed-versions file.
inline constexpr std::array<const char*, kItemCount> VersionIniItems = {
    "PRGV", "Help", "TemplDB", "Other", "NewFolders"};

// One update item, as read from the update list file.
struct UpdateSections {
    std::string Path;       // the script's location relative to the server base URL
    std::string LocalPath;  // the installed location, a file path
    bool NeedUpDate = false;
    std::string Title;
    int32_t Version = 0;
};

using TUpdateArray = std::array<UpdateSections, kItemCount>;

}  // namespace vorn
