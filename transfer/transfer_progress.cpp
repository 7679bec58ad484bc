/*
 * Turns byte counts into what the transfer bar and status panel 2 show. Each call picks a unit
 * from its own count, scales the count by rounded division and gives the bar a 32-bit value. Both
 * reports record the count, rebuild text_ and end in Show, which sets the panel text and forces
 * redraws.
 */
#include "transfer_progress.h"

#include <charconv>

namespace vorn {

namespace {

constexpr int64_t kKilo = 1024;
constexpr int64_t kMega = 1024 * 1024;
// Four short of 10 megabytes: the point from which counts are shown in megabytes.
constexpr int64_t kMegaFrom = 10'485'756;

// n / d rounded to the nearest integer, a half to the even one; n >= 0, d > 0.
int64_t DivideRounded(int64_t n, int64_t d) {
    // Rounds from the remainder: 1536 / 1024 gives quotient 1 and twiceRest 1024, which equals d
    // with 1 odd, so the result is 2; 1400 gives twiceRest 752, which is below d, so the result is
    // 1.
    const int64_t quotient = n / d;
    const int64_t twiceRest = 2 * (n % d);
    if (twiceRest > d || (twiceRest == d && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}

// The bar holds 32-bit numbers; it takes the low 32 bits of an amount.
int32_t Low32(int64_t amount) {
    // Each cast keeps the low bits, so 4,294,967,301 (2^32 + 5) becomes 5.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount)));
}

void AppendNumber(std::string& text, int64_t value) {
    // 24 characters hold any int64 in decimal (at most 20, with the sign), so to_chars always has
    // room and result.ptr marks the end of the digits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

}  // namespace

void TransferProgress::SetUnitDisplay(int64_t NumBytes) {
    if (NumBytes < kKilo) {
        UnitDisplay = TprogressType::tByte;
    } else if (NumBytes < kMegaFrom) {
        UnitDisplay = TprogressType::tKilo;
    } else {
        UnitDisplay = TprogressType::tMega;
    }
}

int64_t TransferProgress::Scaled(int64_t NumBytes) const {
    switch (UnitDisplay) {
        case TprogressType::tByte: return NumBytes;
        case TprogressType::tKilo: return DivideRounded(NumBytes, kKilo);
        case TprogressType::tMega: return DivideRounded(NumBytes, kMega);
    }
    return NumBytes;
}

void TransferProgress::SetStatusMax(int64_t NumBytes) {
    static constexpr const char* kStartText[] = {
        "Downloaded = 0 bytes", "Downloaded = 0 Kilobytes", "Downloaded = 0 Megabytes"};
    SetUnitDisplay(NumBytes);
    lastBytes_ = NumBytes;
    status_.SetProgressPosition(Element::JvXPProgressBar1, 0);
    status_.SetProgressMax(Element::JvXPProgressBar1, Low32(Scaled(NumBytes)));
    // The enum's values 0, 1 and 2 index the texts in declaration order, here and in
    // UrlDownloadProgress.
    text_ = kStartText[static_cast<int>(UnitDisplay)];
    Show();
}

void TransferProgress::UrlDownloadProgress(int64_t DownLoadedBytes) {
    static constexpr const char* kUnitWord[] = {" bytes", " Kbytes", " Mbytes"};
    SetUnitDisplay(DownLoadedBytes);
    lastBytes_ = DownLoadedBytes;
    const int64_t amount = Scaled(DownLoadedBytes);
    status_.SetProgressPosition(Element::JvXPProgressBar1, Low32(amount));
    text_ = "Downloaded = ";
    AppendNumber(text_, amount);
    text_ += kUnitWord[static_cast<int>(UnitDisplay)];
    Show();
}

void TransferProgress::Show() {
    status_.SetStatusBar(2, text_);
    status_.Repaint(Element::JvXPProgressBar1);
    status_.Repaint(Element::JvStatusBar1);
}

}  // namespace vorn
