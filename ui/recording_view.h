#pragma once
// A StatusView that records what it was told, for tests: which element changed and which
// was redrawn at once, in order.
#include <string>
#include <vector>

#include "status_view.h"

namespace vorn {

class RecordingView : public StatusView {
public:
    struct Event {
        bool redrawNow;
        Element element;
        bool operator==(const Event&) const = default;
    };

    void Changed(Element element) override { events_.push_back({false, element}); }
    void RedrawNow(Element element) override { events_.push_back({true, element}); }

    const std::vector<Event>& Events() const { return events_; }
    // The elements redrawn at once, in order.
    std::vector<Element> Redraws() const;
    // "redraw StatusLB", "changed JvStatusBar1", ...
    std::vector<std::string> Describe() const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace vorn
