#pragma once
// A progress bar drawn as green gradient blocks, filled in proportion to the fraction it is
// given. A fraction of 0 (also the one of a bar whose Max equals its Min) draws no block.
#include <QWidget>

namespace vorn {

class BlockProgressBar : public QWidget {
    Q_OBJECT
  public:
    explicit BlockProgressBar(QWidget* parent);

    // `fraction` is clamped to [0, 1].
    void SetFraction(double fraction);
    double Fraction() const { return fraction_; }
    // Width in pixels of the filled part inside the frame.
    int FilledWidth() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double fraction_ = 0;
};

}  // namespace vorn
