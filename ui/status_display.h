#pragma once
// The status display of the main window as a model: every element's content, the operations
// the rest of the updater calls on it, and which operation redraws what at once. A view
// (the Qt window, or a RecordingView in tests) only reflects it.
//
// Operations marked "redraws at once" call StatusView::RedrawNow before they return; the
// others call StatusView::Changed. Every line the status list receives also goes to the log.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "log.h"
#include "progress_bar.h"
#include "status_view.h"

namespace vorn {

// An ordered list of text lines with one selected line (-1: none).
struct TextList {
    std::vector<std::string> lines;
    int selected = -1;
};

class StatusDisplay {
public:
    static constexpr const char* kUpdateNoticeText = "Update for this Program available";

    StatusDisplay();

    // The view and the log are not owned; either may be left unset.
    void SetView(StatusView* view) { view_ = view; }
    void SetLog(Log* log) { log_ = log; }

    // --- Status list `StatusLB` ---
    // Appends `Mess`, selects it, redraws the list at once.
    void AddToStatusLB(const std::string& Mess);
    // Appends a line without selecting it and without a redraw.
    void AppendStatusLine(const std::string& text);
    // Removes every line; nothing selected.
    void ClearStatusList();
    const TextList& StatusLB() const { return statusLB_; }

    // --- Status bar `JvStatusBar1`, panels 0 to 2; no redraw ---
    void SetStatusBar(int32_t ThePanel, const std::string& StrMessage);
    const std::string& Panel(int index) const { return panels_.at(static_cast<size_t>(index)); }

    // --- Activity label `JvHTLabel1`; redraws at once ---
    void SetActivity(const std::string& text);
    const std::string& Activity() const { return activity_; }

    // --- Progress bars `JvXPProgressBar1` (transfer) and `JvXPProgressBar2` (overall) ---
    // `bar` is Element::JvXPProgressBar1 or Element::JvXPProgressBar2. No redraw: callers
    // redraw with Repaint once they have set what they set.
    void SetProgressMax(Element bar, int32_t max);
    void SetProgressPosition(Element bar, int32_t position);
    const ProgressBar& Bar(Element bar) const;

    // --- Item list `UpdateLB` ---
    void ClearItems();
    void AddItem(const std::string& title);
    void SelectItem(int index);
    const TextList& UpdateLB() const { return updateLB_; }

    // --- Update notice `UpdateLabel` and web-site link `UpdateWebSiteLabel` ---
    void ShowUpdateNotice(bool visible);
    bool UpdateNoticeVisible() const { return noticeVisible_; }
    void SetWebSiteLink(const std::string& text);
    const std::string& WebSiteLink() const { return webSiteLink_; }

    // --- Window state the update control sets ---
    void SetUpdateEnabled(bool enabled);
    bool UpdateEnabled() const { return updateEnabled_; }
    // While a run is in progress the Update button does nothing, whatever UpdateEnabled says.
    void SetRunInProgress(bool running);
    bool RunInProgress() const { return runInProgress_; }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }

    // Redraws one element, or the whole window (Element::Window), at once.
    void Repaint(Element element);

private:
    ProgressBar& MutableBar(Element bar);
    void Changed(Element element);
    void LogLine(const std::string& text);

    StatusView* view_ = nullptr;
    Log* log_ = nullptr;

    TextList statusLB_;
    std::array<std::string, 3> panels_;
    std::string activity_ = "Stopped";
    ProgressBar transferBar_;
    ProgressBar overallBar_;
    TextList updateLB_;
    bool noticeVisible_ = false;
    std::string webSiteLink_ = "UpdateWebSiteLabel";
    bool updateEnabled_ = true;
    bool runInProgress_ = false;
    std::string caption_ = "MainForm1";
};

}  // namespace vorn
