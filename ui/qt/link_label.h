#pragma once
// A label that acts on a click: a left-button press and release over it emits clicked(),
// as the web links and the update notice do. It shows the hand cursor.
#include <QLabel>

namespace vorn {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace vorn
