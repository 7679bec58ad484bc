#pragma once
// The main window: a Qt view of the status display with the Update, About and Exit buttons.
// It only reflects the model; its buttons call the handlers the program gives it.
#include <QWidget>
#include <array>
#include <functional>

#include "status_display.h"
#include "status_view.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vorn {

class MainWindow : public QWidget, public StatusView {
    Q_OBJECT
public:
    explicit MainWindow(StatusDisplay& status, QWidget* parent = nullptr);

    void OnUpdateClicked(std::function<void()> handler) { updateHandler_ = std::move(handler); }

    // StatusView
    void Changed(Element element) override;
    void RedrawNow(Element element) override;

    QPushButton* UpdateButton() const { return updateBtn_; }
    QPushButton* ExitButton() const { return exitBtn_; }

private:
    void Sync(Element element);
    QWidget* WidgetOf(Element element);

    StatusDisplay& status_;
    std::function<void()> updateHandler_;

    QWidget* topPanel_;
    QPushButton* updateBtn_;
    QPushButton* exitBtn_;
    QLabel* updateLabel_;
    QListWidget* updateLB_;
    QListWidget* statusLB_;
    QLabel* activity_;
    QProgressBar* transferBar_;
    QProgressBar* overallBar_;
    QLabel* webSiteLabel_;
    QWidget* statusBar_;
    std::array<QLabel*, 3> panels_;
};

}  // namespace vorn
