// What the window draws while the one thread works and does not return to the message loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "block_progress_bar.h"
#include "fakes.h"
#include "main_window.h"
#include "window_probe.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // The filter only counts paint events; widget is not owned, so it must outlive the counter.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every event, paints included, go on to the widget as usual.
        return false;
    }
};

// The constructor shows the window, waits until it is exposed and then waits 30 ms more, so paints
// from the first showing are done before any test counts paints.
struct RedrawTest : ::testing::Test {
    StatusDisplay status;
    test::RecordingBrowser browser;
    MainWindow window{status, browser};

    RedrawTest() {
        status.SetView(&window);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(30);
    }
    // The display is declared before the window and outlives it, so the view is cleared here to
    // leave the display with no pointer to a destroyed window.
    ~RedrawTest() override { status.SetView(nullptr); }
    QWidget* operator[](const char* name) { return test::Control(window, name); }
    QLabel* Panel(int i) {
        return qobject_cast<QLabel*>((*this)[QString("Panel%1").arg(i).toLatin1()]);
    }
};

// Each operation runs without returning to the event loop, so a paint counted by the time it
// returns must have been drawn inside the call. A new counter for each case counts only that
// case's paints.
TEST_F(RedrawTest, WhatIsRedrawnAtOnceIsDrawnBeforeTheOperationReturns) {
    auto* statusLB = qobject_cast<QListWidget*>((*this)["StatusLB"]);
    struct Case {
        const char* what;
        QWidget* drawn;
        std::function<void()> operation;
    };
    const Case cases[] = {
        {"AddToStatusLB", statusLB->viewport(), [&] { status.AddToStatusLB("Downloading a"); }},
        {"activity", (*this)["JvHTLabel1"], [&] { status.SetActivity("Extracting files"); }},
        {"overall bar", (*this)["JvXPProgressBar2"],
         [&] {
             status.SetProgressPosition(Element::JvXPProgressBar2, 40);
             status.Repaint(Element::JvXPProgressBar2);
         }},
        {"transfer bar", (*this)["JvXPProgressBar1"],
         [&] {
             status.SetProgressPosition(Element::JvXPProgressBar1, 40);
             status.Repaint(Element::JvXPProgressBar1);
         }},
        // A change that waits for the next paint is drawn when the whole window is.
        {"whole window", (*this)["UpdateWebSiteLabel"],
         [&] {
             status.SetWebSiteLink("http://updates.example/");
             status.Repaint(Element::Window);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintCounter counter(c.drawn);
        c.operation();
        EXPECT_GE(counter.paints, 1);
    }
    EXPECT_EQ(statusLB->count(), 1);
    EXPECT_EQ(qobject_cast<QLabel*>((*this)["JvHTLabel1"])->text(), "Extracting files");
}

// A large fetch reports every piece; the window draws at most one state per 20 ms of it,
// and the last state always.
TEST_F(RedrawTest, TransferReportsArePacedAndEndOnTheirLastState) {
    // The loop never returns to the event loop, and each step asks for redraws of the bar and of
    // the status bar.
    auto* bar = static_cast<BlockProgressBar*>((*this)["JvXPProgressBar1"]);
    PaintCounter barPaints(bar);
    PaintCounter panelPaints(Panel(2));
    const int reports = 200000;
    const auto start = Clock::now();
    for (int i = 1; i <= reports; ++i) {
        status.SetProgressMax(Element::JvXPProgressBar1, reports);
        status.SetProgressPosition(Element::JvXPProgressBar1, i);
        status.Repaint(Element::JvXPProgressBar1);
        status.SetStatusBar(2, "Downloaded = " + std::to_string(i) + " bytes");
        status.Repaint(Element::JvStatusBar1);
    }
    // The loop's run time in whole 20 ms periods: for example, a 1 s loop gives 50 periods, which
    // allows each widget at most 53 paints.
    const auto periods = (Clock::now() - start) / 20ms;
    EXPECT_LE(barPaints.paints, periods + 3);
    EXPECT_LE(panelPaints.paints, periods + 3);

    // The next redraw of anything, once due, brings the last state with it.
    std::this_thread::sleep_for(25ms);
    // More than 20 ms after the loop, this redraw also brings the bar and panel 2 up to their last
    // state. A fill of width - 4 is the filled width at Max.
    status.AddToStatusLB("Extracting files");
    EXPECT_EQ(bar->FilledWidth(), bar->width() - 4);
    EXPECT_EQ(Panel(2)->text().toStdString(), "Downloaded = 200000 bytes");
}

// qWaitFor runs the event loop for up to 1000 ms. Within that time the bar must show position 10
// of 10, and panel 0 must show text that was set without any redraw request.
TEST_F(RedrawTest, APendingRedrawIsDrawnByATimerWhenNothingElseComes) {
    auto* bar = static_cast<BlockProgressBar*>((*this)["JvXPProgressBar1"]);
    status.SetProgressMax(Element::JvXPProgressBar1, 10);
    for (int i = 1; i <= 10; ++i) {
        status.SetProgressPosition(Element::JvXPProgressBar1, i);
        status.Repaint(Element::JvXPProgressBar1);
    }
    status.SetStatusBar(0, "Help");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->FilledWidth() == bar->width() - 4; }, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(0)->text() == "Help"; }, 1000));
}

// The first zero-delay timer is queued before a 25 ms pause, so the first AddToStatusLB must run
// it. The second timer is queued right after that call; within 20 ms the next call must not run
// it, and a slow machine skips that check.
TEST_F(RedrawTest, RedrawsServeTheWindowsOtherEventsAtMostEveryTwentyMilliseconds) {
    bool firstServed = false;
    bool secondServed = false;
    QTimer::singleShot(0, &window, [&] { firstServed = true; });
    std::this_thread::sleep_for(25ms);
    const auto firstCall = Clock::now();
    status.AddToStatusLB("one");
    EXPECT_TRUE(firstServed);
    QTimer::singleShot(0, &window, [&] { secondServed = true; });
    status.AddToStatusLB("two");
    // Served less than 20 ms ago (on a machine that did not stall in between): not again.
    if (Clock::now() - firstCall < 20ms) {
        EXPECT_FALSE(secondServed);
    }
}

}  // namespace
}  // namespace vorn
