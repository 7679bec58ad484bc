// The main window: its layout, its look, and the events that answer its controls.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "block_progress_bar.h"
#include "fakes.h"
#include "window_probe.h"

namespace vorn {
namespace {

using test::Control;
using test::PlaceIn;

// One window with recording handlers and browser.
struct Harness {
    // Declared before the window so it outlives the window, and the destructor clears its view
    // before the window is destroyed.
    StatusDisplay status;
    test::RecordingBrowser browser;
    MainWindow window{status, browser};
    // A plain dialog parented to the window stands in the About dialog's place, so a test can see
    // whether it was shown modally.
    QDialog about{&window};
    int updates = 0;
    int closings = 0;

    // Each handler only counts its calls, so a test can tell how many times the window fired each
    // one.
    Harness() {
        status.SetView(&window);
        window.SetAboutDialog(&about);
        window.OnUpdateClicked([this] { ++updates; });
        window.OnClosing([this] { ++closings; });
    }
    ~Harness() { status.SetView(nullptr); }

    // Making the window active gives it keyboard focus for the focus and key tests. The ASSERT
    // returns only from Show, not from the test.
    void Show() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* operator[](const char* name) {
        QWidget* control = Control(window, name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

// Fixture tests share one harness per test; the MainWindowEvents tests build a fresh Harness for
// each case so their counters start at zero.
struct MainWindowTest : ::testing::Test, Harness {};

TEST_F(MainWindowTest, EveryControlSitsAtItsPlace) {
    struct Place {
        const char* name;
        QRect rect;
    };
    // The three panels split the 657-pixel status bar as 100 + 300 + 257.
    const Place places[] = {
        {"fcPanel1", {0, 0, 657, 41}},
        {"UpdateBtn", {8, 10, 73, 21}},
        {"UpdateLabel", {144, 14, 275, 18}},
        {"btnAbout", {488, 10, 73, 21}},
        {"JvXPButton1", {568, 10, 73, 21}},
        {"EsGradient1", {0, 41, 657, 321}},
        {"Label1", {8, 55, 58, 16}},
        {"Label2", {176, 58, 48, 16}},
        {"UpdateLB", {8, 80, 161, 153}},
        {"StatusLB", {176, 80, 473, 153}},
        {"JvHTLabel1", {11, 241, 60, 19}},
        {"JvXPProgressBar1", {8, 280, 641, 17}},
        {"JvXPProgressBar2", {8, 304, 641, 17}},
        {"Label3", {8, 332, 92, 13}},
        {"JvStatusBar1", {0, 362, 657, 19}},
        {"Panel0", {0, 362, 100, 19}},
        {"Panel1", {100, 362, 300, 19}},
        {"Panel2", {400, 362, 257, 19}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* control = (*this)[p.name];
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(PlaceIn(window, control), p.rect);
    }
    // Only the link's top-left is fixed, because its width follows its text.
    EXPECT_EQ(PlaceIn(window, (*this)["UpdateWebSiteLabel"]).topLeft(), QPoint(106, 332));
}

// Equal minimum and maximum sizes fix the window's size. Its centre must lie within one pixel of
// the screen's centre, allowing for a halved odd size.
TEST_F(MainWindowTest, IsAFixedDialogFrameInTheCentreOfTheScreen) {
    EXPECT_EQ(window.minimumSize(), QSize(657, 381));
    EXPECT_EQ(window.maximumSize(), QSize(657, 381));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_EQ(window.windowTitle(), "MainForm1");
    EXPECT_EQ(window.objectName(), "MainForm1");
}

TEST_F(MainWindowTest, LabelsHaveTheirTextFaceAndColour) {
    struct Look {
        const char* name;
        const char* text;
        int pixelSize;  // 8 points: 11 pixels, 10: 13, 11: 15
        bool bold;
        QColor color;
    };
    const QColor yellow(255, 255, 0);
    const Look looks[] = {
        {"UpdateLabel", "Update for this Program available", 13, true, yellow},
        {"Label1", "Updates:", 13, true, yellow},
        {"Label2", "Status:", 13, true, yellow},
        {"JvHTLabel1", "Stopped", 15, true, yellow},
        {"Label3", "Updater Web Site: ", 11, false, Qt::white},
        {"UpdateWebSiteLabel", "UpdateWebSiteLabel", 11, false, yellow},
    };
    // Each label is checked for text, pixel size, weight and text colour. autoFillBackground off
    // means the label paints no background of its own.
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        auto* label = qobject_cast<QLabel*>((*this)[l.name]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->font().pixelSize(), l.pixelSize);
        EXPECT_EQ(label->font().bold(), l.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.color);
        EXPECT_FALSE(label->autoFillBackground());
    }
    EXPECT_EQ(window.font().pixelSize(), 11);
    for (const char* link : {"UpdateLabel", "UpdateWebSiteLabel"}) {
        EXPECT_EQ((*this)[link]->cursor().shape(), Qt::PointingHandCursor) << link;
    }
}

// Rows 2 and 39 both lie in the 41-pixel teal panel at the top.
TEST_F(MainWindowTest, DrawsTheTealPanelTheGradientAndTransparentLabels) {
    Show();
    status.SetWebSiteLink("http://updates.example/new/");
    const QImage shot = test::Shot(window, "main_window_offscreen.png");
    ASSERT_EQ(shot.size(), QSize(657, 381));
    EXPECT_EQ(shot.pixelColor(100, 2), QColor(0, 128, 128));
    EXPECT_EQ(shot.pixelColor(100, 39), QColor(0, 128, 128));

    // x = 653 is right of every control: only the gradient is drawn there.
    std::set<QRgb> bands;
    // Rows 41 to 361 (321 rows) must hold exactly 128 distinct colours, from navy at the top to
    // teal at the bottom.
    for (int y = 41; y < 362; ++y) bands.insert(shot.pixel(653, y));
    EXPECT_EQ(bands.size(), 128u);
    EXPECT_EQ(shot.pixelColor(653, 41), QColor(0, 0, 128));
    EXPECT_EQ(shot.pixelColor(653, 361), QColor(0, 128, 128));

    // A transparent label shows what lies under it where it draws no text.
    for (const char* name : {"Label1", "Label2", "Label3", "JvHTLabel1", "UpdateLabel"}) {
        const QRect r = PlaceIn(window, (*this)[name]);
        const int y = r.bottom();
        // A label's bottom-right pixel must match a column that has only background in it: x = 2
        // in the teal panel for rows above 41, and x = 653 in the gradient below.
        EXPECT_EQ(shot.pixel(r.right(), y), shot.pixel(y < 41 ? 2 : 653, y)) << name;
    }
}

// Exit holds the focus at first. Six Tab presses visit the five focusable controls and come back
// to Exit, which proves the order wraps.
TEST_F(MainWindowTest, KeyboardOrderRunsExitAboutUpdateThenTheLists) {
    Show();
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        order.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"JvXPButton1", "btnAbout", "UpdateBtn", "UpdateLB",
                                               "StatusLB", "JvXPButton1"}));
}

// Return and Escape pressed in the focused status list reach no button, so nothing is updated,
// closed or hidden.
TEST_F(MainWindowTest, NoButtonIsDefaultOrCancel) {
    Show();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    (*this)["StatusLB"]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(closings, 0);
}

TEST(MainWindowEvents, EachControlRunsItsHandler) {
    struct Case {
        const char* control;
        int updates;
        bool aboutShown;
        bool closed;
        std::vector<std::string> urls;
    };
    const std::string link = "http://updates.example/new/";
    // The link and the notice are set before each click, so the notice label is visible and both
    // labels have an address to open.
    const Case cases[] = {
        {"UpdateBtn", 1, false, false, {}},
        {"btnAbout", 0, true, false, {}},
        {"JvXPButton1", 0, false, true, {}},
        {"UpdateWebSiteLabel", 0, false, false, {link}},
        // The notice opens the address of the web-site link, not its own caption.
        {"UpdateLabel", 0, false, false, {link}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Harness t;
        t.Show();
        t.status.SetWebSiteLink(link);
        t.status.ShowUpdateNotice(true);
        bool aboutShown = false;
        // If a click opens the dialog with exec, this timer fires inside its modal loop, records
        // that it is visible and modal, and rejects it. Otherwise it fires during processEvents
        // with the dialog hidden, and aboutShown stays false.
        QTimer::singleShot(0, &t.about, [&] {
            aboutShown = t.about.isVisible() && t.about.isModal();
            t.about.reject();
        });
        QTest::mouseClick(t[c.control], Qt::LeftButton);
        // Runs any queued work left by a click, including the timer above when no dialog was
        // opened.
        QApplication::processEvents();
        EXPECT_EQ(t.updates, c.updates);
        EXPECT_EQ(aboutShown, c.aboutShown);
        EXPECT_EQ(!t.window.isVisible(), c.closed);
        EXPECT_EQ(t.closings, c.closed ? 1 : 0);
        EXPECT_EQ(t.browser.urls, c.urls);
    }
}

// Both ways of closing succeed even during a run, and each calls the closing handler exactly once.
TEST(MainWindowEvents, ClosingIsAlwaysAllowedAndTellsTheProgram) {
    for (bool running : {false, true}) {
        for (bool byExit : {false, true}) {
            SCOPED_TRACE(std::string(running ? "during a run" : "idle") +
                         (byExit ? ", Exit" : ", close box"));
            Harness t;
            t.Show();
            t.status.SetRunInProgress(running);
            if (byExit) {
                QTest::mouseClick(t["JvXPButton1"], Qt::LeftButton);
            } else {
                EXPECT_TRUE(t.window.close());
            }
            EXPECT_FALSE(t.window.isVisible());
            EXPECT_EQ(t.closings, 1);
        }
    }
}

TEST(MainWindowEvents, UpdateIsInertWhileARunIsInProgressOrWhenDisabled) {
    struct Case {
        bool enabled;
        bool running;
        int updates;
    };
    const Case cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}, {false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enabled ? "enabled" : "disabled") +
                     (c.running ? ", running" : ", idle"));
        Harness t;
        t.Show();
        t.status.SetUpdateEnabled(c.enabled);
        t.status.SetRunInProgress(c.running);
        // The button is enabled only in the enabled, idle case.
        EXPECT_EQ(t["UpdateBtn"]->isEnabled(), c.updates == 1);
        QTest::mouseClick(t["UpdateBtn"], Qt::LeftButton);
        // A click that waited in the queue while the button changed reaches the handler.
        t.window.UpdateBtnClick();
        // The click and the direct call each count only when enabled and idle, giving 2 in that
        // case and 0 in every other, so the handler checks the state itself as well.
        EXPECT_EQ(t.updates, 2 * c.updates);
    }
}

// Lines keep their leading spaces and full length, are not elided, and are 13 pixels high. The
// horizontal scroll maximum plus the viewport width gives a scrollable content width of 1000
// pixels.
TEST_F(MainWindowTest, ListsShowThirteenPixelLinesAndTheStatusListScrollsAThousandPixels) {
    Show();
    const std::string longLine = "  kept whole, not trimmed: " + std::string(300, 'x');
    status.AddToStatusLB(longLine);
    status.AddItem("Help");
    auto* statusLB = qobject_cast<QListWidget*>((*this)["StatusLB"]);
    auto* updateLB = qobject_cast<QListWidget*>((*this)["UpdateLB"]);
    QApplication::processEvents();
    EXPECT_EQ(statusLB->item(0)->text().toStdString(), longLine);
    EXPECT_EQ(statusLB->visualItemRect(statusLB->item(0)).height(), 13);
    EXPECT_EQ(updateLB->visualItemRect(updateLB->item(0)).height(), 13);
    EXPECT_EQ(statusLB->horizontalScrollBar()->maximum() + statusLB->viewport()->width(), 1000);
    EXPECT_EQ(statusLB->textElideMode(), Qt::ElideNone);
}

TEST_F(MainWindowTest, ReflectsTheModel) {
    Show();
    EXPECT_FALSE((*this)["UpdateLabel"]->isVisible());
    status.ShowUpdateNotice(true);
    EXPECT_TRUE((*this)["UpdateLabel"]->isVisible());

    auto* link = qobject_cast<QLabel*>((*this)["UpdateWebSiteLabel"]);
    status.SetWebSiteLink("http://updates.example/a/much/longer/address/of/the/new/updater/");
    // After each change of address the link is resized to its text's size hint, so a long address
    // widens it past 100 pixels and a short one narrows it below.
    EXPECT_EQ(link->width(), link->sizeHint().width());
    EXPECT_GT(link->width(), 100);
    status.SetWebSiteLink("http://u.example/");
    EXPECT_EQ(link->width(), link->sizeHint().width());
    EXPECT_LT(link->width(), 100);

    status.SetCaption("Atlas Program Update. Update Program Version: 1.5");
    EXPECT_EQ(window.windowTitle(), "Atlas Program Update. Update Program Version: 1.5");

    auto* overall = static_cast<BlockProgressBar*>((*this)["JvXPProgressBar2"]);
    status.SetProgressPosition(Element::JvXPProgressBar2, 50);
    status.Repaint(Element::JvXPProgressBar2);
    // Position 50 of Max 100 fills half of the 641 - 4 = 637 pixels inside the frame, rounded up:
    // (637 + 1) / 2 = 319.
    EXPECT_EQ(overall->FilledWidth(), (641 - 4 + 1) / 2);
    // Max equal to Min: no bar at all (never a busy indicator).
    status.SetProgressMax(Element::JvXPProgressBar2, 0);
    status.Repaint(Element::JvXPProgressBar2);
    EXPECT_EQ(overall->FilledWidth(), 0);
}

}  // namespace
}  // namespace vorn
