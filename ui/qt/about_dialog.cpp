/*
 * Builds the fixed-size About dialog by hand, placing a banner picture, a maroon-to-black
 * gradient, a wrapped description, the Close button, a site link, the version label and a
 * clickable logo. It then fills in the version and centres the dialog. The site link and the logo
 * emit clicked, which the dialog turns into BrowseURL calls on the shared Browser. Close calls
 * accept, which ends a running exec.
 */
#include "about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "gradient_panel.h"
#include "link_label.h"
#include "pictures.h"
#include "window_look.h"

namespace vorn {

namespace {

// Only the Close button takes the keyboard focus.
template <typename T>
T* PlaceUnfocused(T* widget, const char* name, int x, int y, int w, int h) {
    // Place's result is used only to set the focus policy; the widget itself is returned with its
    // own type, so callers keep a LinkLabel or QLabel pointer.
    Place(widget, name, x, y, w, h)->setFocusPolicy(Qt::NoFocus);
    return widget;
}

template <typename T>
T* Yellow(T* label, const QFont& font) {
    label->setFont(font);
    SetTextColor(label, kYellow);
    return label;
}

}  // namespace

TfrmAbout::TfrmAbout(Browser& browser, const std::string& version, QWidget* parent)
    : QDialog(parent), browser_(browser) {
    setObjectName("frmAbout");
    setWindowTitle("About Updater");
    MakeFixedDialogFrame(this, kClientWidth, kClientHeight);
    setFont(DesignFont(Face::Tahoma, 8));

    auto* banner = PlaceUnfocused(new QLabel(this), "Image1", 0, 0, kClientWidth, 65);
    banner->setPixmap(DrawBanner(kClientWidth, 65));
    banner->setScaledContents(true);
    // Created after the banner and before the labels, so the labels, as later siblings, draw above
    // it.
    PlaceUnfocused(new GradientPanel(kMaroon, Qt::black, Qt::Horizontal, this), "EsGradient1", 0, 65,
          kClientWidth, kClientHeight - 65);

    auto* description = Yellow(
        PlaceUnfocused(new QLabel("This program brings the programs of Trevandel up to date. So far one "
                         "of its products is set up to use it.",
                         this),
              "Label1", 24, 71, 255, 39),
        font());
    description->setWordWrap(true);

    auto* close = new QPushButton("Close", this);
    close->setObjectName("JvXPButton1");
    close->setGeometry(123, 127, 73, 21);
    // Neither default nor auto-default, so Enter in the dialog does not go to Close through the
    // default-button rule.
    close->setAutoDefault(false);
    close->setDefault(false);
    close->setFocusPolicy(Qt::StrongFocus);
    connect(close, &QPushButton::clicked, this, &TfrmAbout::JvXPButton1Click);

    const QFont link = DesignFont(Face::Tahoma, 10, true);
    // The caption is the address itself: JvHTLabel1Click opens whatever text this label holds.
    label2_ = Yellow(PlaceUnfocused(new LinkLabel(kWebSite, this), "Label2", 8, 165, 223, 16), link);
    connect(label2_, &LinkLabel::clicked, this, &TfrmAbout::JvHTLabel1Click);
    versionLabel_ = Yellow(PlaceUnfocused(new QLabel(this), "JvBehaviorLabel1", 253, 165, 73, 16), link);

    const QPixmap picture = DrawLogo();
    auto* logo = PlaceUnfocused(new LinkLabel(QString(), this), "JvPoweredByJVCL1", 62, 192, picture.width(),
                       picture.height());
    logo->setPixmap(picture);
    connect(logo, &LinkLabel::clicked, this, &TfrmAbout::LogoClick);

    // Needs versionLabel_, so it runs only after all labels are built.
    FormCreate(version);
    CenterOnScreen(this);
}

void TfrmAbout::FormCreate(const std::string& version) {
    versionLabel_->setText(QString::fromStdString("Version: " + version));
}

void TfrmAbout::JvHTLabel1Click() {
    browser_.BrowseURL(label2_->text().toStdString());
}

void TfrmAbout::JvXPButton1Click() {
    accept();
}

void TfrmAbout::LogoClick() {
    browser_.BrowseURL(kProjectPage);
}

}  // namespace vorn
