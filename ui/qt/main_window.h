#pragma once
// The main window `MainForm1`: the Qt view of the status display, with the Update, About and
// Exit buttons, the two web links, and the events that answer them. It only reflects the
// model; the update run and the closing of a run are the program's, through the handlers it
// is given.
//
// Redraws: an element the model redraws at once is drawn before RedrawNow returns, and the
// window's paint and other non-input events are served (at most every 20 ms) so the window
// stays alive while the one thread works; input waits for the message loop. Redraws of the
// transfer bar and the status bar are paced to one per 20 ms, their last state always shown.
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "browser.h"
#include "redraw_pacer.h"
#include "status_display.h"
#include "status_view.h"

class QDialog;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

class BlockProgressBar;
class GradientPanel;
class LinkLabel;

class MainWindow : public QWidget, public StatusView {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 657;
    static constexpr int kClientHeight = 381;

    // Neither `status` nor `browser` is owned; both outlive the window.
    MainWindow(StatusDisplay& status, Browser& browser, QWidget* parent = nullptr);

    // The update run, called by Update unless a run is in progress or Update is disabled.
    void OnUpdateClicked(std::function<void()> handler) { updateHandler_ = std::move(handler); }
    // Called each time the window closes (closing is always allowed, also during a run): the
    // program connects it to the terminate flag that ends a wait for a launched program.
    void OnClosing(std::function<void()> handler) { closingHandler_ = std::move(handler); }
    // The About dialog, shown modally by About; not owned. Unset: About does nothing.
    void SetAboutDialog(QDialog* about) { about_ = about; }

    // The window's events, as its controls call them.
    void UpdateBtnClick();
    void btnAboutClick();
    void JvXPButton1Click();
    void UpdateWebSiteLabelClick();
    void UpdateLabel2Click();

    // StatusView
    void Changed(Element element) override;
    void RedrawNow(Element element) override;

    // Hidden lists, never shown: the lines of the script being run, and the file names of
    // one folder.
    std::vector<std::string> UpdateScriptLB;
    std::vector<std::string> JvFileListBox2;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Paced {
        RedrawPacer pacer{std::chrono::milliseconds(20)};
        bool dirty = false;
    };

    void BuildTopPanel();
    void BuildStatusArea();
    void BuildStatusBar();
    void SetKeyboardOrder();

    void Sync(Element element);
    void SyncAll();
    QWidget* WidgetOf(Element element);
    void RepaintNow(Element element);
    Paced* PacedOf(Element element);
    void FlushPaced(bool dueOnly, RedrawPacer::Clock::time_point now);
    void ServeEvents(RedrawPacer::Clock::time_point now);

    StatusDisplay& status_;
    Browser& browser_;
    std::function<void()> updateHandler_;
    std::function<void()> closingHandler_;
    QDialog* about_ = nullptr;

    QWidget* fcPanel1_ = nullptr;
    QPushButton* updateBtn_ = nullptr;
    LinkLabel* updateLabel_ = nullptr;
    QPushButton* btnAbout_ = nullptr;
    QPushButton* exitBtn_ = nullptr;
    GradientPanel* gradient_ = nullptr;
    QListWidget* updateLB_ = nullptr;
    QListWidget* statusLB_ = nullptr;
    QLabel* activity_ = nullptr;
    BlockProgressBar* transferBar_ = nullptr;
    BlockProgressBar* overallBar_ = nullptr;
    LinkLabel* webSiteLabel_ = nullptr;
    QWidget* statusBar_ = nullptr;
    std::array<QLabel*, 3> panels_{};

    Paced transferPace_;
    Paced statusBarPace_;
    QTimer flushTimer_;
    RedrawPacer servePacer_{std::chrono::milliseconds(20)};
    bool serving_ = false;
};

}  // namespace vorn
