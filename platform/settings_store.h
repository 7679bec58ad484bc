#pragma once
// The updater's settings: string values under one key, written there by a product's
// installer. Reads never fail; a value found nowhere gives the caller's default.
#include <string>
#include <string_view>

namespace vorn {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value `name`, or `def` when it is missing or cannot be read.
    virtual std::string ReadString(std::string_view name, std::string_view def) = 0;

    // Stores the value, creating the key when missing. Raises VornError with the system's
    // text ("Unable to create key '%s'", "Unable to open key "%s\%s" for write").
    virtual void WriteString(std::string_view name, std::string_view value) = 0;
};

}  // namespace vorn
