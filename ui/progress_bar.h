#pragma once
// A progress bar's three numbers. Position stays within [Min, Max] at all times: a position
// above Max is stored as Max, one below Min as Min; a new Max below Min is stored as Min, and
// a Max below the position lowers the position to it. Min stays 0.
#include <cstdint>

namespace vorn {

class ProgressBar {
public:
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    int32_t Position() const { return position_; }

    void SetMax(int32_t max);
    void SetPosition(int32_t position);

    // Filled part in [0, 1]; 0 when Max equals Min (no bar is drawn).
    double Fraction() const;

private:
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t position_ = 0;
};

}  // namespace vorn
