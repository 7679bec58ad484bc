/*
 * Checks StatusDisplay, the model behind the main window: the status list, three status-bar
 * panels, the activity label, two progress bars, the update list, the update notice, the web-site
 * link and the caption. The attached RecordingView notes each element whose redraw is requested at
 * once, so the tests can tell changes drawn at once from changes that wait. Status lines also go
 * to an attached log. ProgressBar's range rules and the full stop ErrorDialogText adds are checked
 * here as well.
 */
#include "status_display.h"

#include <gtest/gtest.h>

#include "error_text.h"
#include "recording_view.h"

namespace vorn {
namespace {

struct Fixture : ::testing::Test {
    StatusDisplay status;
    RecordingView view;
    Fixture() { status.SetView(&view); }
};

using StatusDisplayTest = Fixture;

// A selection of -1 means no line is selected; both bars start with the range 0 to 100 at position
// 0.
TEST_F(StatusDisplayTest, StartsAsTheWindowDoes) {
    EXPECT_TRUE(status.StatusLB().lines.empty());
    EXPECT_EQ(status.StatusLB().selected, -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(status.Panel(i), "");
    EXPECT_EQ(status.Activity(), "Stopped");
    for (Element bar : {Element::JvXPProgressBar1, Element::JvXPProgressBar2}) {
        EXPECT_EQ(status.Bar(bar).Min(), 0);
        EXPECT_EQ(status.Bar(bar).Max(), 100);
        EXPECT_EQ(status.Bar(bar).Position(), 0);
    }
    EXPECT_TRUE(status.UpdateLB().lines.empty());
    EXPECT_FALSE(status.UpdateNoticeVisible());
    EXPECT_EQ(status.WebSiteLink(), "UpdateWebSiteLabel");
    EXPECT_EQ(status.Caption(), "MainForm1");
    EXPECT_TRUE(status.UpdateEnabled());
}

TEST_F(StatusDisplayTest, AddToStatusLBSelectsTheNewLineAndRedrawsAtOnce) {
    status.AddToStatusLB("one");
    EXPECT_EQ(status.StatusLB().selected, 0);
    // A carriage return does not split the entry: two calls always give two list lines.
    status.AddToStatusLB("two\rlines stay one line");
    EXPECT_EQ(status.StatusLB().lines.size(), 2u);
    EXPECT_EQ(status.StatusLB().selected, 1);
    // Each AddToStatusLB asks for an immediate redraw of the list, once per call.
    EXPECT_EQ(view.Redraws(), (std::vector<Element>{Element::StatusLB, Element::StatusLB}));
}

// Only the single AddToStatusLB redraws: appending keeps the current selection, and clearing
// resets it to -1, both without asking for a redraw.
TEST_F(StatusDisplayTest, AppendWithoutSelectingKeepsTheSelectionAndDoesNotRedraw) {
    status.AppendStatusLine("a");
    EXPECT_EQ(status.StatusLB().selected, -1);
    status.AddToStatusLB("b");
    status.AppendStatusLine("c");
    EXPECT_EQ(status.StatusLB().selected, 1);
    status.ClearStatusList();
    EXPECT_TRUE(status.StatusLB().lines.empty());
    EXPECT_EQ(status.StatusLB().selected, -1);
    EXPECT_EQ(view.Redraws(), std::vector<Element>{Element::StatusLB});
}

// The list has no cap: all 10,000 lines stay, and the newest one is selected.
TEST_F(StatusDisplayTest, KeepsEveryLineUntilCleared) {
    for (int i = 0; i < 10000; ++i) status.AddToStatusLB(std::to_string(i));
    EXPECT_EQ(status.StatusLB().lines.size(), 10000u);
    EXPECT_EQ(status.StatusLB().selected, 9999);
}

// Panels are set by index in any order, and no redraw is asked for; a caller that wants them shown
// must request the redraw itself.
TEST_F(StatusDisplayTest, StatusBarChangesOnePanelWithoutRedraw) {
    status.SetStatusBar(0, "zero");
    status.SetStatusBar(2, "two");
    status.SetStatusBar(1, "Connection Status: Not Connected");
    EXPECT_EQ(status.Panel(0), "zero");
    EXPECT_EQ(status.Panel(1), "Connection Status: Not Connected");
    EXPECT_EQ(status.Panel(2), "two");
    EXPECT_TRUE(view.Redraws().empty());
}

TEST_F(StatusDisplayTest, ActivityLabelRedrawsAtOnce) {
    status.SetActivity("Downloading");
    EXPECT_EQ(status.Activity(), "Downloading");
    EXPECT_EQ(view.Redraws(), std::vector<Element>{Element::JvHTLabel1});
}

TEST(ProgressBar, KeepsThePositionWithinItsRange) {
    struct Step {
        const char* what;
        int32_t max;  // INT32_MIN: leave Max alone
        int32_t position;
        int32_t expectMax, expectPosition;
    };
    // The steps run on one bar, one after another. 150 is held at Max 100; a Max of 10 pulls the
    // position down to 10; -5 is raised to Min 0; a Max of -1 is raised to Min 0; with Max 0, 77
    // is held at 0; a new Max of 200 then lets 150 stand.
    const Step steps[] = {
        {"position above Max", INT32_MIN, 150, 100, 100},
        {"Max below position lowers it", 10, INT32_MIN, 10, 10},
        {"negative position", INT32_MIN, -5, 10, 0},
        {"Max below Min", -1, INT32_MIN, 0, 0},
        {"Max 0 holds any position at 0", INT32_MIN, 77, 0, 0},
        {"new Max keeps a position within", 200, 150, 200, 150},
    };
    ProgressBar bar;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.max != INT32_MIN) bar.SetMax(s.max);
        if (s.position != INT32_MIN) bar.SetPosition(s.position);
        EXPECT_EQ(bar.Min(), 0);
        EXPECT_EQ(bar.Max(), s.expectMax);
        EXPECT_EQ(bar.Position(), s.expectPosition);
    }
    // When Max equals Min the fraction is 0 rather than a division by zero; at position 1 of Max 4
    // it is (1 - 0) / (4 - 0) = 0.25.
    bar.SetMax(0);
    EXPECT_EQ(bar.Fraction(), 0.0);
    bar.SetMax(4);
    bar.SetPosition(1);
    EXPECT_EQ(bar.Fraction(), 0.25);
}

// Selecting index 5 in a two-line list clears the selection to -1. None of these changes asks for
// a redraw.
TEST_F(StatusDisplayTest, ItemListNoticeAndLink) {
    status.AddItem("Help");
    status.AddItem("New Folders");
    status.SelectItem(1);
    EXPECT_EQ(status.UpdateLB().selected, 1);
    status.SelectItem(5);
    EXPECT_EQ(status.UpdateLB().selected, -1);
    status.ClearItems();
    EXPECT_TRUE(status.UpdateLB().lines.empty());
    status.ShowUpdateNotice(true);
    EXPECT_TRUE(status.UpdateNoticeVisible());
    status.SetWebSiteLink("http://example.invalid/new");
    EXPECT_EQ(status.WebSiteLink(), "http://example.invalid/new");
    EXPECT_TRUE(view.Redraws().empty());
}

struct LogSpy : Log {
    std::vector<std::string> lines;
    void Write(std::string_view text) override { lines.emplace_back(text); }
};

// Both ways of adding a status line write to the log, each once and in order; panel text is not
// logged.
TEST_F(StatusDisplayTest, EveryStatusLineGoesToTheLog) {
    LogSpy log;
    status.SetLog(&log);
    status.AddToStatusLB("a");
    status.AppendStatusLine("b");
    status.SetStatusBar(0, "not a status line");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b"}));
}

// By ASCII order '/' (0x2F) and letters come after '.' (0x2E), so they get a full stop, while '!'
// (0x21) does not. A text that already ends in '.' and an empty text are left unchanged.
TEST(ErrorDialogText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot create:/x/Temp/", "Cannot create:/x/Temp/."},
        {"Unable to write to /v.ini", "Unable to write to /v.ini."},
        {"Done.", "Done."},
        {"Really!", "Really!"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(ErrorDialogText(in), out);
    }
}

}  // namespace
}  // namespace vorn
