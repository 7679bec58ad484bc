#pragma once
// Paces a redraw that may be asked for far more often than a screen can show it (a transfer
// reports every piece it receives): at most one redraw per interval, and the last state is
// never lost, because an ask that is turned down leaves a redraw pending that the owner
// draws later (on the next ask that is due, or from a timer).
#include <chrono>

namespace vorn {

class RedrawPacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit RedrawPacer(Clock::duration interval) : interval_(interval) {}

    // A redraw is asked for at `now`. True: draw now (counted as drawn at `now`).
    // False: drawing now would come too soon after the last; the redraw is left pending.
    bool Ask(Clock::time_point now) {
        if (drawn_ && now - last_ < interval_) {
            pending_ = true;
            return false;
        }
        Drawn(now);
        return true;
    }

    // A pending redraw was drawn at `now` (by the owner's timer or a forced redraw).
    void Drawn(Clock::time_point now) {
        drawn_ = true;
        last_ = now;
        pending_ = false;
    }

    bool Pending() const { return pending_; }
    // Whether a pending redraw may be drawn at `now`.
    bool Due(Clock::time_point now) const { return pending_ && now - last_ >= interval_; }
    Clock::duration Interval() const { return interval_; }

  private:
    Clock::duration interval_;
    Clock::time_point last_{};
    bool drawn_ = false;
    bool pending_ = false;
};

}  // namespace vorn
