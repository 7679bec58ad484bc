// The main window's controls, their places and looks, and its events.
#include "main_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "block_progress_bar.h"
#include "fixed_row_delegate.h"
#include "gradient_panel.h"
#include "link_label.h"
#include "window_look.h"

namespace vorn {

namespace {

// Every top-panel button sits at y 10 and is 73 by 21; default and auto-default are both off, so
// no button is marked as the default one.
QPushButton* Button(const char* caption, const char* name, QWidget* parent, int x) {
    auto* button = Place(new QPushButton(caption, parent), name, x, 10, 73, 21);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A transparent label (a QLabel paints no background of its own) in a colour and a face.
template <typename T>
T* Styled(T* label, const QFont& font, const QColor& color) {
    label->setFont(font);
    SetTextColor(label, color);
    return label;
}

// A list of 13-pixel lines that holds one line selected at a time.
QListWidget* List(QWidget* parent, const char* name, int x, int w, int lineWidth) {
    // The delegate is parented to the list and is deleted with it; uniform item sizes let the view
    // take every line's size from one line.
    auto* list = Place(new QListWidget(parent), name, x, 80, w, 153);
    list->setItemDelegate(new FixedRowDelegate(13, lineWidth, list));
    list->setUniformItemSizes(true);
    // With no eliding and no wrapping, a long line keeps its full text and scrolls sideways pixel
    // by pixel.
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(false);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

}  // namespace

MainWindow::MainWindow(StatusDisplay& status, Browser& browser, QWidget* parent)
    : QWidget(parent), status_(status), browser_(browser) {
    setObjectName("MainForm1");
    MakeFixedDialogFrame(this, kClientWidth, kClientHeight);
    setFont(DesignFont(Face::MsSansSerif, 8));
    // The window's background takes the palette's button colour, and auto-fill makes the widget
    // paint it.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // Created before the other children, so the panels, labels, lists and bars built next stack
    // above it; it covers y 41 to 362, between the top panel and the status bar.
    gradient_ = Place(new GradientPanel(kNavy, kTeal, Qt::Vertical, this), "EsGradient1", 0, 41,
                      kClientWidth, 321);
    BuildTopPanel();
    BuildStatusArea();
    BuildStatusBar();
    SetKeyboardOrder();

    // A single-shot 20 ms timer: each start leads to one FlushPaced(false), which draws every
    // paced element still waiting.
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(std::chrono::milliseconds(20));
    connect(&flushTimer_, &QTimer::timeout, this,
            [this] { FlushPaced(false, RedrawPacer::Clock::now()); });

    // Runs after every widget exists, since Sync dereferences all of them.
    SyncAll();
    CenterOnScreen(this);
}

void MainWindow::BuildTopPanel() {
    fcPanel1_ = Place(new QWidget(this), "fcPanel1", 0, 0, kClientWidth, 41);
    fcPanel1_->setAutoFillBackground(true);
    QPalette teal = fcPanel1_->palette();
    teal.setColor(QPalette::Window, kTeal);
    fcPanel1_->setPalette(teal);

    updateBtn_ = Button("Update", "UpdateBtn", fcPanel1_, 8);
    updateLabel_ = Styled(Place(new LinkLabel(StatusDisplay::kUpdateNoticeText, fcPanel1_),
                                "UpdateLabel", 144, 14, 275, 18),
                          DesignFont(Face::ArialBlack, 10, true), kYellow);
    btnAbout_ = Button("About", "btnAbout", fcPanel1_, 488);
    exitBtn_ = Button("Exit", "JvXPButton1", fcPanel1_, 568);

    connect(updateBtn_, &QPushButton::clicked, this, &MainWindow::UpdateBtnClick);
    connect(btnAbout_, &QPushButton::clicked, this, &MainWindow::btnAboutClick);
    connect(exitBtn_, &QPushButton::clicked, this, &MainWindow::JvXPButton1Click);
    connect(updateLabel_, &LinkLabel::clicked, this, &MainWindow::UpdateLabel2Click);
}

void MainWindow::BuildStatusArea() {
    const QFont heading = DesignFont(Face::Tahoma, 10, true);
    Styled(Place(new QLabel("Updates:", this), "Label1", 8, 55, 58, 16), heading, kYellow);
    Styled(Place(new QLabel("Status:", this), "Label2", 176, 58, 48, 16), heading, kYellow);
    updateLB_ = List(this, "UpdateLB", 8, 161, 0);
    statusLB_ = List(this, "StatusLB", 176, 473, 1000);
    activity_ = Styled(Place(new QLabel(this), "JvHTLabel1", 11, 241, 60, 19),
                       DesignFont(Face::Arial, 11, true), kYellow);
    transferBar_ = Place(new BlockProgressBar(this), "JvXPProgressBar1", 8, 280, 641, 17);
    overallBar_ = Place(new BlockProgressBar(this), "JvXPProgressBar2", 8, 304, 641, 17);
    const QFont small = DesignFont(Face::Tahoma, 8);
    Styled(Place(new QLabel("Updater Web Site: ", this), "Label3", 8, 332, 92, 13), small,
           Qt::white);
    webSiteLabel_ =
        Styled(Place(new LinkLabel(QString(), this), "UpdateWebSiteLabel", 106, 332, 100, 13),
               small, kYellow);
    connect(webSiteLabel_, &LinkLabel::clicked, this, &MainWindow::UpdateWebSiteLabelClick);
}

void MainWindow::BuildStatusBar() {
    statusBar_ = Place(new QWidget(this), "JvStatusBar1", 0, 362, kClientWidth, 19);
    // The third width is the remainder, 657 - 400 = 257, so the three panels exactly fill the bar.
    const int widths[3] = {100, 300, kClientWidth - 400};
    int left = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(statusBar_);
        panels_[i]->setObjectName(QString("Panel%1").arg(i));
        panels_[i]->setGeometry(left, 0, widths[i], 19);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setIndent(3);
        left += widths[i];
    }
}

void MainWindow::SetKeyboardOrder() {
    // Tab runs Exit, About, Update, then the two lists; Exit has the focus first.
    for (QWidget* w : std::initializer_list<QWidget*>{exitBtn_, btnAbout_, updateBtn_}) {
        w->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(exitBtn_, btnAbout_);
    setTabOrder(btnAbout_, updateBtn_);
    setTabOrder(updateBtn_, updateLB_);
    setTabOrder(updateLB_, statusLB_);
    exitBtn_->setFocus();
}

void MainWindow::UpdateBtnClick() {
    // The handler runs only when the model allows an update and no run is in progress, whatever
    // the button's enabled state.
    if (updateHandler_ && status_.UpdateEnabled() && !status_.RunInProgress()) updateHandler_();
}

void MainWindow::btnAboutClick() {
    // exec runs a modal loop and returns once the dialog is accepted or closed.
    if (about_) about_->exec();
}

void MainWindow::JvXPButton1Click() {
    // close() leads to closeEvent, which calls the closing handler.
    close();
}

void MainWindow::UpdateWebSiteLabelClick() {
    browser_.BrowseURL(status_.WebSiteLink());
}

// The notice opens the address the web-site link shows, not its own caption.
void MainWindow::UpdateLabel2Click() {
    UpdateWebSiteLabelClick();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every close is accepted before the handler runs, so the handler is called on each close
    // event.
    event->accept();
    if (closingHandler_) closingHandler_();
}

}  // namespace vorn
