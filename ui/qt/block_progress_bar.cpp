/*
 * Paints the bar itself: a white background, a grey one-pixel frame, and, inside a two-pixel
 * margin, 7-pixel green gradient blocks with 2-pixel gaps, clipped at the filled width so the last
 * block can be cut short. SetFraction clamps its value and asks for a repaint only when the value
 * changes.
 */
#include "block_progress_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vorn {

namespace {
constexpr int kBlockWidth = 7;
constexpr int kBlockGap = 2;
}  // namespace

BlockProgressBar::BlockProgressBar(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BlockProgressBar::SetFraction(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == fraction_) return;
    fraction_ = fraction;
    // A redraw of the whole window syncs the bar without asking it to paint: ask here, or
    // the bar keeps showing its old state.
    update();
}

int BlockProgressBar::FilledWidth() const {
    // A 641-pixel bar has 637 pixels inside; 0.5 gives 318.5, which lround turns into 319.
    return static_cast<int>(std::lround(fraction_ * (width() - 4)));
}

void BlockProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.setPen(QColor(112, 112, 112));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect inside = rect().adjusted(2, 2, -2, -2);
    QLinearGradient green(0, inside.top(), 0, inside.bottom());
    green.setColorAt(0.0, QColor(172, 238, 160));
    green.setColorAt(0.5, QColor(36, 168, 36));
    green.setColorAt(1.0, QColor(120, 214, 108));
    painter.setClipRect(inside.left(), inside.top(), FilledWidth(), inside.height());
    for (int x = inside.left(); x < inside.left() + FilledWidth(); x += kBlockWidth + kBlockGap) {
        painter.fillRect(QRect(x, inside.top(), kBlockWidth, inside.height()), green);
    }
}

}  // namespace vorn
