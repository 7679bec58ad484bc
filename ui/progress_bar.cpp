/*
 * Stores a bar's Min, Max and Position, clamping Position on each change, and derives the filled
 * fraction from them.
 */
#include "progress_bar.h"

#include <algorithm>

namespace vorn {

void ProgressBar::SetMax(int32_t max) {
    max_ = std::max(max, min_);
    position_ = std::min(position_, max_);
}

void ProgressBar::SetPosition(int32_t position) { position_ = std::clamp(position, min_, max_); }

double ProgressBar::Fraction() const {
    if (max_ == min_) return 0.0;
    // Min 0, Max 200 and Position 50 give 0.25.
    return static_cast<double>(position_ - min_) / static_cast<double>(max_ - min_);
}

}  // namespace vorn
