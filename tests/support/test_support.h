#pragma once
// Helpers shared by the tests: a temporary folder, environment overrides, file contents.
#include <optional>
#include <string>

namespace vorn::test {

// A fresh folder under $TMPDIR, removed with everything in it at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing "/".
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + relative; }

private:
    std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Writes `content` to `path`, creating the folders above it.
void WriteFile(const std::string& path, const std::string& content);
// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace vorn::test
