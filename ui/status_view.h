#pragma once
// What the status display tells the view that shows it.
namespace vorn {

// The elements of the status display and of the window that the model owns.
enum class Element {
    StatusLB,            // status list
    JvStatusBar1,        // status bar, three panels
    JvHTLabel1,          // activity label
    JvXPProgressBar1,    // transfer progress bar
    JvXPProgressBar2,    // overall progress bar
    UpdateLB,            // item list
    UpdateLabel,         // update notice
    UpdateWebSiteLabel,  // web-site link
    UpdateBtn,           // the Update button's enabled state
    Caption,             // the window's caption
    Window,              // the whole window
};

const char* ElementName(Element element);

class StatusView {
public:
    virtual ~StatusView() = default;

    // The element's content changed; show it when the window next paints.
    virtual void Changed(Element element) = 0;

    // Show the element's current content before returning: the thread that calls this
    // does not return to the message loop while an update runs.
    virtual void RedrawNow(Element element) = 0;
};

}  // namespace vorn
