/*
 * Expands a leading path variable in a script argument. SearchDefaultVars cuts the argument to the
 * line length, takes the name up to its closing "%", and matches it exactly against
 * DefaultVarsArray. On a match it joins the variable's value to the trimmed rest. ValueOf maps a
 * table index to that value, read from the kept PathValues or, for the personal folder, from
 * SystemFolders at each call.
 */
#include "path_variables.h"

#include "blank_text.h"
#include "line_syntax.h"

namespace vorn {

namespace {

// tNoneVars, or any value outside the switch, yields the empty string.
std::string ValueOf(TVars var, const PathValues& values, SystemFolders& folders) {
    switch (var) {
        case tRemote:
            return values.RemotePath;
        case tInstall:
            return values.InstallPath;
        case tDownLoadVar:
            return values.DownLoadsPath;
        case tTemp:
            return values.TempPath;
        case tPersonalPath:
            return folders.PersonalFolder();
        case tAppDataDown:
            return values.AppDataDown;
        case tAppDataTemp:
            return values.AppDataTemp;
        case tNoneVars:
            break;
    }
    return {};
}

}  // namespace

std::string SearchDefaultVars(const std::string& s, const PathValues& values,
                              SystemFolders& folders) {
    if (s.empty() || s.front() != '%') return s;
    // Only the first 255 characters count, and the leading "%" is dropped: "%TempPath%a.txt" gives
    // s1 = "TempPath%a.txt".
    const std::string_view s1 = std::string_view(s).substr(0, kScriptLineLength).substr(1);

    // The name runs up to and including the closing "%"; without one it is "%" alone.
    const size_t close = s1.find('%');
    // For "TempPath%a.txt" close is 8 and VarMidPos is 9, so the name is "%TempPath%" and the rest
    // is "a.txt". Without a closing "%", VarMidPos is 0 and the name is "%" alone, which matches
    // no entry.
    const size_t VarMidPos = close == std::string_view::npos ? 0 : close + 1;
    const std::string_view RemainingStr = TrimBlanks(s1.substr(VarMidPos));
    // Only the ends are trimmed, so "% TempPath%" matches while "%TempPath %" keeps its inner
    // blank and matches nothing.
    const std::string DefaultVar = "%" + std::string(TrimBlanks(s1.substr(0, VarMidPos)));

    // The loop starts at tRemote, so the empty name of tNoneVars is never compared.
    for (int var = tRemote; var <= tAppDataTemp; ++var) {
        if (DefaultVar == DefaultVarsArray[var]) {
            return ValueOf(static_cast<TVars>(var), values, folders) + std::string(RemainingStr);
        }
    }
    return {};
}

}  // namespace vorn
