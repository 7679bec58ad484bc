#pragma once
// A view that notes, at each redraw of the status bar, the byte count the transfer progress
// showed: the fetch's total first, then every report.
#include <vector>

#include "status_display.h"
#include "transfer_progress.h"

namespace vorn::test {

class ProgressRecorder : public StatusView {
public:
    ProgressRecorder(StatusDisplay& status, const TransferProgress& progress)
        : progress_(progress) {
        status.SetView(this);
    }

    void Changed(Element) override {}
    void RedrawNow(Element element) override {
        if (element == Element::JvStatusBar1) reports_.push_back(progress_.LastBytes());
    }

    const std::vector<int64_t>& Reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    const TransferProgress& progress_;
    std::vector<int64_t> reports_;
};

}  // namespace vorn::test
