#pragma once
// Draws list lines at a fixed height and, when asked, a fixed width: a list whose lines are
// all `width` wide scrolls sideways over exactly that extent, whatever the lines hold.
#include <QStyledItemDelegate>

namespace vorn {

class FixedRowDelegate : public QStyledItemDelegate {
  public:
    // `width` 0: the line's own width.
    FixedRowDelegate(int height, int width, QObject* parent)
        : QStyledItemDelegate(parent), height_(height), width_(width) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int width =
            width_ > 0 ? width_ : QStyledItemDelegate::sizeHint(option, index).width();
        return QSize(width, height_);
    }

  private:
    int height_;
    int width_;
};

}  // namespace vorn
