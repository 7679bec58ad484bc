#pragma once
// What the updater's two windows share in look: their colours, their fonts, and the
// fixed-size dialog frame in the centre of the screen.
#include <QColor>
#include <QFont>
#include <QWidget>

namespace vorn {

inline const QColor kTeal(0, 128, 128);
inline const QColor kNavy(0, 0, 128);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kYellow(255, 255, 0);

// The type faces the windows are designed with.
enum class Face { MsSansSerif, Tahoma, Arial, ArialBlack };

// The face at `points` (at the 96 dots per inch the pixel layout is drawn for: 8 points are
// 11 pixels), from the named family when it is installed, else from a family of the same
// kind that is (faces with the widths of the named ones first, so texts fit their boxes).
QFont DesignFont(Face face, int points, bool bold = false);

// Names a control (as the system names it) and puts it at x, y with size w x h in its
// parent's client area.
template <typename T>
T* Place(T* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Text colour of a label (or any widget that draws text with WindowText).
void SetTextColor(QWidget* widget, const QColor& color);

// A top-level window with a title bar and a close box only, its client area fixed at
// `width` x `height` (no resizing, no minimise or maximise button).
void MakeFixedDialogFrame(QWidget* window, int width, int height);

// Places the window's client area in the centre of its screen's available area.
void CenterOnScreen(QWidget* window);

}  // namespace vorn
