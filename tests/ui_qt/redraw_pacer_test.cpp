/*
 * Drives a RedrawPacer with a 20 ms interval through timed redraw requests, checking after each
 * whether it draws now or leaves a redraw pending, then when that pending redraw falls due.
 */
#include "redraw_pacer.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using namespace std::chrono_literals;

TEST(RedrawPacer, DrawsAtMostOncePerIntervalAndKeepsTheRestPending) {
    struct Ask {
        const char* what;
        int atMs;
        bool drawNow;
        bool pending;
    };
    const Ask asks[] = {
        {"the first ask draws", 0, true, false},
        {"too soon: pending", 5, false, true},
        {"still too soon", 19, false, true},
        {"due again after the interval", 20, true, false},
        {"much later draws at once", 500, true, false},
        {"right after: pending", 501, false, true},
    };
    RedrawPacer pacer(20ms);
    const RedrawPacer::Clock::time_point t0{};
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(pacer.Ask(t0 + std::chrono::milliseconds(a.atMs)), a.drawNow);
        EXPECT_EQ(pacer.Pending(), a.pending);
    }
    // The draw at 500 ms makes the next one due at 520 ms, so the request pending since 501 ms
    // waits until then.
    EXPECT_FALSE(pacer.Due(t0 + 519ms));
    EXPECT_TRUE(pacer.Due(t0 + 520ms));
    pacer.Drawn(t0 + 520ms);
    EXPECT_FALSE(pacer.Pending());
    EXPECT_FALSE(pacer.Due(t0 + 600ms));
    EXPECT_FALSE(pacer.Ask(t0 + 530ms));
}

}  // namespace
}  // namespace vorn
