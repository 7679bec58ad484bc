#pragma once
// The one error type the core raises where the system raises an error. Its text is the
// system's own message, shown to the user unchanged by the top-level handler.
#include <stdexcept>
#include <string>

namespace vorn {

class VornError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorn
