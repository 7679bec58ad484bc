/*
 * Derives what tests compare from the recorded events: the elements redrawn at once, and one text
 * line per event, both in arrival order.
 */
#include "recording_view.h"

namespace vorn {

std::vector<Element> RecordingView::Redraws() const {
    std::vector<Element> redraws;
    for (const Event& e : events_) {
        if (e.redrawNow) redraws.push_back(e.element);
    }
    return redraws;
}

std::vector<std::string> RecordingView::Describe() const {
    std::vector<std::string> lines;
    for (const Event& e : events_) {
        lines.push_back(std::string(e.redrawNow ? "redraw " : "changed ") + ElementName(e.element));
    }
    return lines;
}

}  // namespace vorn
