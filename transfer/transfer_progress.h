#pragma once
// The size and progress of a fetch as the user sees them: the transfer progress bar
// `JvXPProgressBar1` and status bar panel 2, both redrawn at once after every report (the
// fetch does not return to the message loop).
//
// A count is shown in bytes below 1024, in kilobytes (of 1024 bytes) up to 10,485,755 and in
// megabytes (of 1,048,576 bytes) from 10,485,756 on; kilobytes and megabytes are rounded to
// the nearest whole number, a half to the even one (2560 bytes -> 2, 3584 bytes -> 4).
//
//   SetStatusMax(5000000)          bar Max 4883, panel "Downloaded = 0 Kilobytes"
//   UrlDownloadProgress(1023)      bar Position 1023, panel "Downloaded = 1023 bytes"
//   UrlDownloadProgress(2047)      bar Position 2, panel "Downloaded = 2 Kbytes"
//
// Each report picks its unit from its own count, not from the total's, so while the count is
// in a smaller unit than the total the bar stands full (it keeps Position within Max).
// A report allocates nothing once the panel text has reached its longest.
#include <cstdint>
#include <string>

#include "status_display.h"

namespace vorn {

enum class TprogressType { tByte, tKilo, tMega };

class TransferProgress {
public:
    // `status` is not owned and must outlive this object.
    explicit TransferProgress(StatusDisplay& status) : status_(status) {}
    TransferProgress(const TransferProgress&) = delete;
    TransferProgress& operator=(const TransferProgress&) = delete;

    // Chooses the unit for `NumBytes` (negative counts are bytes) and keeps it in UnitDisplay.
    void SetUnitDisplay(int64_t NumBytes);

    // Announces a transfer's total: bar Position 0, Max the total in its unit, the panel's
    // start text ("Downloaded = 0 bytes" / "Kilobytes" / "Megabytes").
    void SetStatusMax(int64_t NumBytes);

    // Reports the count so far: bar Position and "Downloaded = <v> bytes" / "Kbytes" / "Mbytes".
    void UrlDownloadProgress(int64_t DownLoadedBytes);

    // The unit chosen last.
    TprogressType UnitDisplay = TprogressType::tByte;

    // The byte count of the last announcement or report.
    int64_t LastBytes() const { return lastBytes_; }

private:
    int64_t Scaled(int64_t NumBytes) const;
    void Show();

    StatusDisplay& status_;
    int64_t lastBytes_ = 0;
    std::string text_;  // panel 2's text, rebuilt in place for every report
};

}  // namespace vorn
