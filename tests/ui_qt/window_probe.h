#pragma once
// Looking at a window the way a user does: where a control sits, what colour a pixel is.
#include <QDir>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>

namespace vorn::test {

// The named control, or null.
inline QWidget* Control(QWidget& window, const char* name) {
    return window.findChild<QWidget*>(name);
}

// The control's rectangle within the window's client area.
inline QRect PlaceIn(QWidget& window, const QWidget* control) {
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// The window as drawn, kept as a test artifact beside the test executable.
inline QImage Shot(QWidget& window, const std::string& artifactName) {
    const QImage image = window.grab().toImage();
    QDir().mkpath(VORN_ARTIFACT_DIR);
    image.save(QString(VORN_ARTIFACT_DIR "/") + QString::fromStdString(artifactName));
    return image;
}

}  // namespace vorn::test
