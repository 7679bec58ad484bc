/*
 * Paints kBands flat stripes along the panel's height or width, each coloured by integer
 * interpolation between the two end colours.
 */
#include "gradient_panel.h"

#include <QPainter>

namespace vorn {

GradientPanel::GradientPanel(QColor from, QColor to, Qt::Orientation direction, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), direction_(direction) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor GradientPanel::BandColor(int band) const {
    // Integer division truncates: band 64 from red 0 to red 255 gives 255 * 64 / 127 = 128.5,
    // stored as 128.
    const auto mix = [band](int a, int b) { return a + (b - a) * band / (kBands - 1); };
    return QColor(mix(from_.red(), to_.red()), mix(from_.green(), to_.green()),
                  mix(from_.blue(), to_.blue()));
}

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool vertical = direction_ == Qt::Vertical;
    const int length = vertical ? height() : width();
    // Band edges are spread over the whole length, so the bands together fill it exactly.
    for (int band = 0; band < kBands; ++band) {
        // With a length of 100, band 0 runs from 0 to 0 and is skipped; later bands get 0 or 1
        // pixel each, with no gaps.
        const int begin = band * length / kBands;
        const int end = (band + 1) * length / kBands;
        if (end <= begin) continue;
        const QRect r = vertical ? QRect(0, begin, width(), end - begin)
                                 : QRect(begin, 0, end - begin, height());
        painter.fillRect(r, BandColor(band));
    }
}

}  // namespace vorn
