#include "main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace vorn {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <typename T>
T* Place(T* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace

MainWindow::MainWindow(StatusDisplay& status, QWidget* parent)
    : QWidget(parent), status_(status) {
    setFixedSize(657, 381);

    topPanel_ = Place(new QWidget(this), 0, 0, 657, 41);
    topPanel_->setAutoFillBackground(true);
    QPalette teal = topPanel_->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    topPanel_->setPalette(teal);

    updateBtn_ = Place(new QPushButton("Update", topPanel_), 8, 10, 73, 21);
    updateLabel_ = Place(new QLabel(StatusDisplay::kUpdateNoticeText, topPanel_), 144, 14, 275, 18);
    exitBtn_ = Place(new QPushButton("Exit", topPanel_), 568, 10, 73, 21);
    updateLabel_->setStyleSheet("color: rgb(255,255,0); font-weight: bold;");

    Place(new QLabel("Updates:", this), 8, 55, 58, 16);
    Place(new QLabel("Status:", this), 176, 58, 48, 16);
    updateLB_ = Place(new QListWidget(this), 8, 80, 161, 153);
    statusLB_ = Place(new QListWidget(this), 176, 80, 473, 153);
    activity_ = Place(new QLabel(this), 11, 241, 60, 19);
    transferBar_ = Place(new QProgressBar(this), 8, 280, 641, 17);
    overallBar_ = Place(new QProgressBar(this), 8, 304, 641, 17);
    Place(new QLabel("Updater Web Site: ", this), 8, 332, 92, 13);
    webSiteLabel_ = Place(new QLabel(this), 106, 332, 100, 13);

    statusBar_ = Place(new QWidget(this), 0, 362, 657, 19);
    auto* bar = new QHBoxLayout(statusBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(statusBar_);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        if (i < 2) panels_[i]->setFixedWidth(i == 0 ? 100 : 300);
        bar->addWidget(panels_[i], i == 2 ? 1 : 0);
    }
    for (QProgressBar* b : {transferBar_, overallBar_}) b->setTextVisible(false);

    connect(updateBtn_, &QPushButton::clicked, this, [this] {
        if (updateHandler_ && status_.UpdateEnabled() && !status_.RunInProgress()) updateHandler_();
    });
    connect(exitBtn_, &QPushButton::clicked, this, &QWidget::close);

    for (Element e : {Element::StatusLB, Element::JvStatusBar1, Element::JvHTLabel1,
                      Element::JvXPProgressBar1, Element::JvXPProgressBar2, Element::UpdateLB,
                      Element::UpdateLabel, Element::UpdateWebSiteLabel, Element::UpdateBtn,
                      Element::Caption}) {
        Sync(e);
    }
}

QWidget* MainWindow::WidgetOf(Element element) {
    switch (element) {
        case Element::StatusLB: return statusLB_;
        case Element::JvStatusBar1: return statusBar_;
        case Element::JvHTLabel1: return activity_;
        case Element::JvXPProgressBar1: return transferBar_;
        case Element::JvXPProgressBar2: return overallBar_;
        case Element::UpdateLB: return updateLB_;
        case Element::UpdateLabel: return updateLabel_;
        case Element::UpdateWebSiteLabel: return webSiteLabel_;
        case Element::UpdateBtn: return updateBtn_;
        case Element::Caption:
        case Element::Window: return this;
    }
    return this;
}

void MainWindow::Sync(Element element) {
    switch (element) {
        case Element::StatusLB: {
            const TextList& list = status_.StatusLB();
            // Lines are only ever appended or all cleared: add what is new.
            if (static_cast<size_t>(statusLB_->count()) > list.lines.size()) statusLB_->clear();
            for (size_t i = static_cast<size_t>(statusLB_->count()); i < list.lines.size(); ++i) {
                statusLB_->addItem(Q(list.lines[i]));
            }
            statusLB_->setCurrentRow(list.selected);
            break;
        }
        case Element::UpdateLB: {
            const TextList& list = status_.UpdateLB();
            updateLB_->clear();
            for (const auto& line : list.lines) updateLB_->addItem(Q(line));
            updateLB_->setCurrentRow(list.selected);
            break;
        }
        case Element::JvStatusBar1:
            for (int i = 0; i < 3; ++i) panels_[static_cast<size_t>(i)]->setText(Q(status_.Panel(i)));
            break;
        case Element::JvHTLabel1: activity_->setText(Q(status_.Activity())); break;
        case Element::JvXPProgressBar1:
        case Element::JvXPProgressBar2: {
            const ProgressBar& model = status_.Bar(element);
            auto* bar = element == Element::JvXPProgressBar1 ? transferBar_ : overallBar_;
            bar->setRange(model.Min(), model.Max());
            bar->setValue(model.Position());
            break;
        }
        case Element::UpdateLabel: updateLabel_->setVisible(status_.UpdateNoticeVisible()); break;
        case Element::UpdateWebSiteLabel:
            webSiteLabel_->setText(Q(status_.WebSiteLink()));
            webSiteLabel_->adjustSize();
            break;
        case Element::UpdateBtn:
            updateBtn_->setEnabled(status_.UpdateEnabled() && !status_.RunInProgress());
            break;
        case Element::Caption: setWindowTitle(Q(status_.Caption())); break;
        case Element::Window: break;
    }
}

void MainWindow::Changed(Element element) {
    Sync(element);
    WidgetOf(element)->update();
}

void MainWindow::RedrawNow(Element element) {
    Sync(element);
    WidgetOf(element)->repaint();
}

}  // namespace vorn
