/*
 * Implements the status model: each operation stores the new content, then notifies the view. Most
 * operations call Changed; adding a selected status line, setting the activity text and Repaint
 * call RedrawNow. The view and log pointers may be null, and each operation then only updates its
 * state. Status-list lines are logged as they are added.
 */
#include "status_display.h"

#include <stdexcept>

namespace vorn {

const char* ElementName(Element element) {
    switch (element) {
        case Element::StatusLB: return "StatusLB";
        case Element::JvStatusBar1: return "JvStatusBar1";
        case Element::JvHTLabel1: return "JvHTLabel1";
        case Element::JvXPProgressBar1: return "JvXPProgressBar1";
        case Element::JvXPProgressBar2: return "JvXPProgressBar2";
        case Element::UpdateLB: return "UpdateLB";
        case Element::UpdateLabel: return "UpdateLabel";
        case Element::UpdateWebSiteLabel: return "UpdateWebSiteLabel";
        case Element::UpdateBtn: return "UpdateBtn";
        case Element::Caption: return "Caption";
        case Element::Window: return "Window";
    }
    // Any value outside the enumerators gets "?".
    return "?";
}

StatusDisplay::StatusDisplay() = default;

void StatusDisplay::Changed(Element element) {
    if (view_) view_->Changed(element);
}

void StatusDisplay::Repaint(Element element) {
    if (view_) view_->RedrawNow(element);
}

void StatusDisplay::LogLine(const std::string& text) {
    if (log_) log_->Write(text);
}

void StatusDisplay::AddToStatusLB(const std::string& Mess) {
    statusLB_.lines.push_back(Mess);
    // The new last line is selected, so the first line added is index 0.
    statusLB_.selected = static_cast<int>(statusLB_.lines.size()) - 1;
    // The line is logged before the list is redrawn.
    LogLine(Mess);
    Repaint(Element::StatusLB);
}

void StatusDisplay::AppendStatusLine(const std::string& text) {
    statusLB_.lines.push_back(text);
    LogLine(text);
    // The current selection is left unchanged.
    Changed(Element::StatusLB);
}

void StatusDisplay::ClearStatusList() {
    statusLB_.lines.clear();
    statusLB_.selected = -1;
    Changed(Element::StatusLB);
}

void StatusDisplay::SetStatusBar(int32_t ThePanel, const std::string& StrMessage) {
    // at() throws std::out_of_range for a panel outside 0 to 2, before any notification is sent.
    panels_.at(static_cast<size_t>(ThePanel)) = StrMessage;
    Changed(Element::JvStatusBar1);
}

void StatusDisplay::SetActivity(const std::string& text) {
    activity_ = text;
    Repaint(Element::JvHTLabel1);
}

ProgressBar& StatusDisplay::MutableBar(Element bar) {
    // Only the two progress bars map to a bar; any other element throws, so SetProgressMax and
    // SetProgressPosition stop before notifying.
    if (bar == Element::JvXPProgressBar1) return transferBar_;
    if (bar == Element::JvXPProgressBar2) return overallBar_;
    throw std::invalid_argument("not a progress bar");
}

const ProgressBar& StatusDisplay::Bar(Element bar) const {
    // Reuses MutableBar's mapping and its exception for the const accessor.
    return const_cast<StatusDisplay*>(this)->MutableBar(bar);
}

void StatusDisplay::SetProgressMax(Element bar, int32_t max) {
    MutableBar(bar).SetMax(max);
    Changed(bar);
}

void StatusDisplay::SetProgressPosition(Element bar, int32_t position) {
    MutableBar(bar).SetPosition(position);
    Changed(bar);
}

void StatusDisplay::ClearItems() {
    updateLB_.lines.clear();
    updateLB_.selected = -1;
    Changed(Element::UpdateLB);
}

void StatusDisplay::AddItem(const std::string& title) {
    updateLB_.lines.push_back(title);
    Changed(Element::UpdateLB);
}

void StatusDisplay::SelectItem(int index) {
    // An index that is negative or past the end clears the selection: with 3 lines, index 3 gives
    // -1.
    updateLB_.selected = index >= 0 && index < static_cast<int>(updateLB_.lines.size()) ? index : -1;
    Changed(Element::UpdateLB);
}

void StatusDisplay::ShowUpdateNotice(bool visible) {
    noticeVisible_ = visible;
    Changed(Element::UpdateLabel);
}

void StatusDisplay::SetWebSiteLink(const std::string& text) {
    webSiteLink_ = text;
    Changed(Element::UpdateWebSiteLabel);
}

void StatusDisplay::SetUpdateEnabled(bool enabled) {
    updateEnabled_ = enabled;
    Changed(Element::UpdateBtn);
}

// This notifies UpdateBtn just as SetUpdateEnabled does, since both values decide what the button
// does.
void StatusDisplay::SetRunInProgress(bool running) {
    runInProgress_ = running;
    Changed(Element::UpdateBtn);
}

void StatusDisplay::SetCaption(const std::string& caption) {
    caption_ = caption;
    Changed(Element::Caption);
}

}  // namespace vorn
