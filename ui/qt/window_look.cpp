/*
 * Supplies the shared look of the windows. DesignFont turns a Face into an ordered list of
 * fallback families and a pixel size fixed at 96 dots per inch. The remaining functions set a
 * widget's text colour, a fixed title-bar-only frame, and a centred position.
 */
#include "window_look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace vorn {

namespace {

// The named family comes first, followed by fallbacks; MsSansSerif leaves the switch and takes the
// final list.
QStringList Families(Face face) {
    switch (face) {
        case Face::Tahoma:
            return {"Tahoma",      "Liberation Sans",       "Arimo",
                    "Nimbus Sans", "DejaVu Sans Condensed", "DejaVu Sans"};
        case Face::Arial:
            return {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
        case Face::ArialBlack:
            return {"Arial Black", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
        case Face::MsSansSerif:
            break;
    }
    return {"MS Sans Serif", "Microsoft Sans Serif",  "Liberation Sans", "Arimo",
            "Nimbus Sans",   "DejaVu Sans Condensed", "DejaVu Sans"};
}

}  // namespace

QFont DesignFont(Face face, int points, bool bold) {
    QFont font;
    font.setFamilies(Families(face));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size keeps the layout the same on any screen's DPI: 8 points gives 8 × 96 / 72 =
    // 10.67, which rounds to 11.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void MakeFixedDialogFrame(QWidget* window, int width, int height) {
    // Only the window-type bits of the current flags are kept, and every hint is dropped; with
    // CustomizeWindowHint set, only the title, system menu and close button that are added here
    // appear.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(width, height);
}

void CenterOnScreen(QWidget* window) {
    // If neither the widget's screen nor a primary screen exists, the window is left where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The top-left corner is set so the centres match: in a 1920×1040 area (centre 959,519), a
    // 400×300 window moves to 759,369.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace vorn
