/*
 * Checks how TransferProgress turns byte counts into the transfer bar and the text of status panel
 * 2. SetStatusMax chooses a unit from the total, scales the bar's Max into it, sets the position
 * to 0 and writes the start text. UrlDownloadProgress then chooses a unit for each count on its
 * own. Both calls redraw the bar and then the status bar, in that order, through the recording
 * view the fixture attaches. Counts up to 10,485,755 show in kilobytes and from 10,485,756 in
 * megabytes.
 */
#include "transfer_progress.h"

#include <gtest/gtest.h>

#include "recording_view.h"

namespace vorn {
namespace {

// The view is attached in the constructor so that the redraws of each call can be recorded and
// compared.
struct TransferProgressTest : ::testing::Test {
    StatusDisplay status;
    RecordingView view;
    TransferProgress progress{status};
    TransferProgressTest() { status.SetView(&view); }

    const ProgressBar& Bar() const { return status.Bar(Element::JvXPProgressBar1); }
};

TEST_F(TransferProgressTest, TotalChoosesTheUnitScalesTheMaximumAndShowsTheStartText) {
    struct Case {
        int64_t total;
        TprogressType unit;
        int32_t max;
        const char* panel;
    };
    // The rounding to whole units goes to the even neighbour on a half: 1536/1024 = 1.5 gives 2,
    // 2560/1024 = 2.5 gives 2, and 3584/1024 = 3.5 gives 4. 5,000,000/1024 ≈ 4882.8 gives 4883.
    const Case cases[] = {
        {1023, TprogressType::tByte, 1023, "Downloaded = 0 bytes"},
        {1024, TprogressType::tKilo, 1, "Downloaded = 0 Kilobytes"},
        {1536, TprogressType::tKilo, 2, "Downloaded = 0 Kilobytes"},  // 1.5 -> 2
        {2560, TprogressType::tKilo, 2, "Downloaded = 0 Kilobytes"},  // 2.5 -> 2
        {3584, TprogressType::tKilo, 4, "Downloaded = 0 Kilobytes"},  // 3.5 -> 4
        {5'000'000, TprogressType::tKilo, 4883, "Downloaded = 0 Kilobytes"},
        {10'485'755, TprogressType::tKilo, 10240, "Downloaded = 0 Kilobytes"},
        {10'485'756, TprogressType::tMega, 10, "Downloaded = 0 Megabytes"},
        {3 * 1024LL * 1024 * 1024, TprogressType::tMega, 3072, "Downloaded = 0 Megabytes"},
        {0, TprogressType::tByte, 0, "Downloaded = 0 bytes"},
        {-1, TprogressType::tByte, 0, "Downloaded = 0 bytes"},  // the bar keeps Max >= Min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // The bar is moved to 7 first, so each case shows that setting the total puts the position
        // back to 0.
        status.SetProgressPosition(Element::JvXPProgressBar1, 7);
        view.Clear();
        progress.SetStatusMax(c.total);
        EXPECT_EQ(progress.UnitDisplay, c.unit);
        EXPECT_EQ(Bar().Max(), c.max);
        EXPECT_EQ(Bar().Position(), 0);
        EXPECT_EQ(status.Panel(2), c.panel);
        EXPECT_EQ(view.Redraws(),
                  (std::vector<Element>{Element::JvXPProgressBar1, Element::JvStatusBar1}));
    }
}

TEST_F(TransferProgressTest, ReportShowsTheCountInItsOwnUnit) {
    struct Case {
        int64_t count;
        TprogressType unit;
        int32_t position;  // with a Max large enough to hold it
        const char* panel;
    };
    // The report text uses the short unit names Kbytes and Mbytes, not the Kilobytes and Megabytes
    // of the start text; 2047/1024 ≈ 1.999 shows as 2.
    const Case cases[] = {
        {0, TprogressType::tByte, 0, "Downloaded = 0 bytes"},
        {1023, TprogressType::tByte, 1023, "Downloaded = 1023 bytes"},
        {1024, TprogressType::tKilo, 1, "Downloaded = 1 Kbytes"},
        {2047, TprogressType::tKilo, 2, "Downloaded = 2 Kbytes"},
        {2560, TprogressType::tKilo, 2, "Downloaded = 2 Kbytes"},
        {5'000'000, TprogressType::tKilo, 4883, "Downloaded = 4883 Kbytes"},
        {10'485'755, TprogressType::tKilo, 10240, "Downloaded = 10240 Kbytes"},
        {10'485'756, TprogressType::tMega, 10, "Downloaded = 10 Mbytes"},
        {3 * 1024LL * 1024 * 1024 + 1, TprogressType::tMega, 3072, "Downloaded = 3072 Mbytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // A Max of 100000 holds every position in the table, so none of them is cut down.
        status.SetProgressMax(Element::JvXPProgressBar1, 100000);
        view.Clear();
        progress.UrlDownloadProgress(c.count);
        EXPECT_EQ(progress.UnitDisplay, c.unit);
        EXPECT_EQ(Bar().Position(), c.position);
        EXPECT_EQ(status.Panel(2), c.panel);
        EXPECT_EQ(view.Redraws(),
                  (std::vector<Element>{Element::JvXPProgressBar1, Element::JvStatusBar1}));
    }
}

// The total is scaled by its unit and each count by its own: while the count is in a smaller
// unit than the total, its amount exceeds Max and the bar stands full.
TEST_F(TransferProgressTest, CountInASmallerUnitThanTheTotalHoldsTheBarFull) {
    // 20,971,520 bytes is 20 × 1024², which is in megabytes, so Max becomes 20. The 5,242,880-byte
    // count is in kilobytes (5120), so it is held at Max 20. The count of 10,485,756 shows as 10
    // megabytes, which is half of 20.
    progress.SetStatusMax(20'971'520);
    EXPECT_EQ(Bar().Max(), 20);
    progress.UrlDownloadProgress(5'242'880);
    EXPECT_EQ(status.Panel(2), "Downloaded = 5120 Kbytes");
    EXPECT_EQ(Bar().Position(), 20);
    progress.UrlDownloadProgress(10'485'756);
    EXPECT_EQ(status.Panel(2), "Downloaded = 10 Mbytes");
    EXPECT_EQ(Bar().Position(), 10);
    EXPECT_DOUBLE_EQ(Bar().Fraction(), 0.5);
}

// With Max 0 any position is held at 0, so the bar stays empty while the panel shows 3000/1024 ≈
// 2.93 as 3 Kbytes.
TEST_F(TransferProgressTest, ZeroTotalDrawsNoBarButThePanelStillCounts) {
    progress.SetStatusMax(0);
    progress.UrlDownloadProgress(3000);
    EXPECT_EQ(Bar().Position(), 0);
    EXPECT_EQ(Bar().Fraction(), 0.0);
    EXPECT_EQ(status.Panel(2), "Downloaded = 3 Kbytes");
}

}  // namespace
}  // namespace vorn
