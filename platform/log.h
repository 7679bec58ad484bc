#pragma once
// The updater's log beyond the window: status lines, errors shown, and one line at each
// start and each run. Writing it never fails the caller.
#include <string_view>

namespace vorn {

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view text) = 0;
};

// A log that drops everything, for callers that keep none.
class NullLog : public Log {
public:
    void Write(std::string_view) override {}
};

}  // namespace vorn
