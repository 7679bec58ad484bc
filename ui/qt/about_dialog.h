#pragma once
// The About dialog `frmAbout`: the updater's version, a word on what it does, and links to
// its maker's web site and to the project's page. Created once at start; About shows it
// modally, Close hides it, and the next About shows the same dialog again.
#include <QDialog>
#include <string>

#include "browser.h"

class QLabel;
class QPushButton;

namespace vorn {

class LinkLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 334;
    static constexpr int kClientHeight = 231;
    static constexpr const char* kWebSite = "http://trevandel.example/";
    static constexpr const char* kProjectPage = "http://trevandel.example/vorn/updater/";

    // `browser` is not owned and outlives the dialog; `version` is the updater's version
    // number ("1.5"), shown as "Version: 1.5".
    TfrmAbout(Browser& browser, const std::string& version, QWidget* parent = nullptr);

    // The dialog's events, as its controls call them.
    void FormCreate(const std::string& version);
    void JvHTLabel1Click();
    void JvXPButton1Click();
    void LogoClick();

  private:
    Browser& browser_;
    LinkLabel* label2_ = nullptr;
    QLabel* versionLabel_ = nullptr;
};

}  // namespace vorn
