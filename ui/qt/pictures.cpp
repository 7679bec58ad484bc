/*
 * Draws the updater's pictures into pixmaps with QPainter, so they scale to any requested size.
 * The banner, icon and logo functions each turn on antialiasing and paint their own background: a
 * gradient sky with hills, a rounded gradient tile, or a bordered badge. Each then calls DrawMark
 * with a box and yellow, and the mark's strokes and arrowheads are sized from that box alone.
 * Colours and fonts come from window_look.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "window_look.h"

namespace vorn {

namespace {

// The program's mark: two arrows turning round each other, the sign of an update.
void DrawMark(QPainter& painter, const QRectF& box, const QColor& color) {
    // The stroke is a seventh of the box width (a 28-wide box gives 4), and round caps soften the
    // ends of the arcs.
    QPen pen(color, box.width() / 7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The ring is inset by a sixth of the box on every side, so a 28-wide box gives a ring about
    // 18.7 wide.
    const QRectF ring =
        box.adjusted(box.width() / 6, box.height() / 6, -box.width() / 6, -box.height() / 6);
    // Qt angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so the
    // arcs cover 30 to 180 and 210 to 360 degrees, leaving two 30-degree gaps; each arc ends where
    // an arrowhead is placed.
    painter.drawArc(ring, 30 * 16, 150 * 16);
    painter.drawArc(ring, 210 * 16, 150 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The arrowhead size is a fifth of the box width.
    const double s = box.width() / 5;
    const QPointF tips[2] = {QPointF(ring.left(), ring.center().y()),
                             QPointF(ring.right(), ring.center().y())};
    // The sign flips the triangle: at the left tip the apex points down (Qt's y grows downward),
    // and at the right tip it points up.
    const double turn[2] = {1, -1};
    for (int i = 0; i < 2; ++i) {
        QPainterPath head;
        // Each triangle has a base 1.2 s wide, set just off the ring's horizontal centre line, and
        // an apex 0.7 s away on the other side.
        head.moveTo(tips[i] + QPointF(-s * 0.6, -turn[i] * s * 0.1));
        head.lineTo(tips[i] + QPointF(s * 0.6, -turn[i] * s * 0.1));
        head.lineTo(tips[i] + QPointF(0, turn[i] * s * 0.7));
        head.closeSubpath();
        painter.drawPath(head);
    }
}

}  // namespace

QPixmap DrawBanner(int width, int height) {
    QPixmap banner(width, height);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(8, 16, 64));
    sky.setColorAt(1, QColor(24, 96, 128));
    // The gradient covers the whole pixmap, so the unfilled pixmap never shows through.
    painter.fillRect(banner.rect(), sky);

    QPainterPath hills;
    // The hills start at the bottom-left, follow two curves to the right edge at 70% of the
    // height, and close along the bottom.
    hills.moveTo(0, height);
    hills.cubicTo(width * 0.25, height * 0.55, width * 0.45, height * 0.95, width * 0.7,
                  height * 0.7);
    hills.cubicTo(width * 0.85, height * 0.58, width * 0.95, height * 0.75, width, height * 0.7);
    hills.lineTo(width, height);
    hills.closeSubpath();
    painter.fillPath(hills, kTeal);

    // The mark is a square of side height minus 16 at y 8, leaving 8 pixels above and below it.
    DrawMark(painter, QRectF(10, 8, height - 16, height - 16), kYellow);
    painter.setPen(kYellow);
    painter.setFont(DesignFont(Face::Arial, 18, true));
    // The name starts at x = height, just right of the mark, and is centred in the top two thirds;
    // a height of 90 gives a text box from y 0 to 60.
    painter.drawText(QRect(height, 0, width - height, height * 2 / 3),
                     Qt::AlignLeft | Qt::AlignVCenter, "VORN Updater");
    return banner;
}

QPixmap DrawIcon(int size) {
    QPixmap icon(size, size);
    // A transparent fill keeps the corners outside the rounded tile clear.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, kNavy);
    tile.setColorAt(1, kTeal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    DrawMark(painter, QRectF(0, 0, size, size), kYellow);
    return icon;
}

QPixmap DrawLogo() {
    QPixmap logo(210, 28);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kYellow, 1));
    painter.setBrush(QColor(0, 64, 64));
    // The half-pixel offset puts the 1-pixel border on pixel centres so it stays sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, logo.width() - 1, logo.height() - 1), 6, 6);
    DrawMark(painter, QRectF(4, 2, 24, 24), kYellow);
    painter.setPen(Qt::white);
    painter.setFont(DesignFont(Face::Tahoma, 8, true));
    // The text starts at x 32, past the 24-pixel mark at x 4, and ends 4 pixels before the right
    // edge.
    painter.drawText(QRect(32, 0, logo.width() - 36, logo.height()), Qt::AlignVCenter,
                     "VORN Updater project");
    return logo;
}

}  // namespace vorn
