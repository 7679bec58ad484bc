// The window's first showing: the updater version check, then the item table.
#include <string>

#include "main_form.h"

namespace vorn {

namespace {

// "Yes" in any letter case (a to z only) is true; any other text is false.
bool IsYes(const std::string& value) {
    if (value.size() != 3) return false;
    std::string upper = value;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper == "YES";
}

}  // namespace

void TMainForm1::FormShow() {
    UpdaterVersionCheck();
    if (!UpDatePrgIniFile) return;
    ReadUpdateItems();
    status_.SetStatusBar(1, "Connection Status: Not Connected");
}

void TMainForm1::ReadUpdateItems() {
    status_.ClearItems();
    status_.AddToStatusLB(PrgName + " must be closed before it can be updated!");
    for (int item = tPrg; item <= tNewFolders; ++item) {
        const char* section = SectionTitles[item];
        UpdateSections& entry = UpdateArray[item];
        entry.Path = UpDatePrgIniFile->ReadString(section, "Path", "None");
        entry.LocalPath = UpDatePrgIniFile->ReadString(section, "localpath", "None");
        entry.NeedUpDate = IsYes(UpDatePrgIniFile->ReadString(section, "NeedUpdate", "None"));
        entry.Title = UpDatePrgIniFile->ReadString(section, "Title", "None");
        entry.Version = UpDatePrgIniFile->ReadInteger(section, "Version", 0);
        if (entry.NeedUpDate) status_.AddItem(entry.Title);
    }
}

}  // namespace vorn
