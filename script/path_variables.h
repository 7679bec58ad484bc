#pragma once
// Path variables: an argument that begins with one of the names below has that name replaced
// by the variable's current value, inserted unchanged (not trimmed, not cut):
//
//   "%TempPath%Logs\a.txt"        -> TempPath + "Logs\a.txt"
//   "%TempPath% a.txt"            -> TempPath + "a.txt"      (blanks behind the name dropped)
//   "% TempPath%a.txt"            -> TempPath + "a.txt"      (blanks inside the "%" dropped)
//   "%TempPath%%InstallPath%"     -> TempPath + "%InstallPath%" (one variable per argument)
//   "C:\Data\%TempPath%a.txt"     -> unchanged               (only a leading "%" counts)
//   "%temppath%a.txt", "%TempPath %a.txt", "%TempPath", "%%a.txt" -> ""
//
// A name that is not in the table, in other letter case, or without its closing "%" gives
// the empty string; nothing is reported.
#include <array>
#include <string>
#include <string_view>

#include "system_folders.h"

namespace vorn {

enum TVars {
    tNoneVars,
    tRemote,
    tInstall,
    tDownLoadVar,
    tTemp,
    tPersonalPath,
    tAppDataDown,
    tAppDataTemp,
};

// The variables' names, "%" signs included, indexed by TVars; tNoneVars names none.
inline constexpr std::array<std::string_view, tAppDataTemp + 1> DefaultVarsArray = {
    "",           "%RemotePath%",   "%InstallPath%", "%DownLoadsPath%",
    "%TempPath%", "%PersonalPath%", "%AppDataDown%", "%AppDataTemp%",
};

// The values of the variables the update keeps; the personal folder comes from the system.
// Folder values end with a separator.
struct PathValues {
    std::string RemotePath;     // URL of the current item's folder on the update server
    std::string InstallPath;    // folder of the current item's install location
    std::string DownLoadsPath;  // downloads folder beside the executable
    std::string TempPath;       // temporary folder beside the executable
    std::string AppDataDown;    // downloads folder under the application data folder
    std::string AppDataTemp;    // temporary folder under the application data folder
};

// `s` with its leading path variable replaced by its value; `s` unchanged when it does not
// begin with "%"; "" when it begins with "%" but names no variable. "%PersonalPath%" asks
// `folders` anew at each expansion. Never fails.
std::string SearchDefaultVars(const std::string& s, const PathValues& values,
                              SystemFolders& folders);

}  // namespace vorn
