#pragma once
// Log lines appended to a file as "YYYY-MM-DD HH:MM:SS<TAB>text" (local time). At 1 MiB the
// file moves to "<file>.1" (one old file is kept). Every failure is swallowed: a log that
// cannot be written never stops the program.
#include <cstdio>
#include <memory>
#include <string>

#include "log.h"

namespace vorn {

class FileLog : public Log {
public:
    static constexpr long kRotateAt = 1024 * 1024;

    explicit FileLog(std::string path);
    void Write(std::string_view text) override;
    const std::string& Path() const { return path_; }

    // ${XDG_STATE_HOME:-$HOME/.local/state}/VORN/Updater/updater.log
    static std::string DefaultPath();

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    bool Open();

    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace vorn
