/*
 * Keeps settings in a map. A read returns the stored value or the given default, and a write
 * stores the value unless writeError is set, in which case it throws VornError with that message
 * and leaves the map unchanged.
 */
#pragma once
// A SettingsStore in memory; every write raises `writeError` when it is set.
#include <map>
#include <optional>
#include <string>

#include "settings_store.h"
#include "vorn_error.h"

namespace vorn::test {

class MemorySettings : public SettingsStore {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> writeError;

    std::string ReadString(std::string_view name, std::string_view def) override {
        auto it = values.find(std::string(name));
        return it == values.end() ? std::string(def) : it->second;
    }
    void WriteString(std::string_view name, std::string_view value) override {
        if (writeError) throw VornError(*writeError);
        values[std::string(name)] = std::string(value);
    }
};

}  // namespace vorn::test
