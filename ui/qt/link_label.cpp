/*
 * Emits clicked only when a left press and a left release both land on the label, tracking the
 * press in pressed_; text is shown as plain text.
 */
#include "link_label.h"

#include <QMouseEvent>

namespace vorn {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, after pressed_ is cleared and the base class has handled the release.
    if (click) emit clicked();
}

}  // namespace vorn
