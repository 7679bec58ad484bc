#pragma once
// A background that runs from one colour to another in a fixed number of flat colour bands,
// top to bottom or left to right. Controls placed over it draw on top of it.
#include <QColor>
#include <QWidget>

namespace vorn {

class GradientPanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kBands = 128;

    GradientPanel(QColor from, QColor to, Qt::Orientation direction, QWidget* parent);

    // The colour of band `band` (0 .. kBands - 1): `from` for the first, `to` for the last.
    QColor BandColor(int band) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor from_;
    QColor to_;
    Qt::Orientation direction_;
};

}  // namespace vorn
