#pragma once
// ShellFileOperations that hand every call to real ones, or fail it when told to: for the
// failures a privileged test user cannot provoke on the real file system.
#include "shell_file_operations.h"

namespace vorn::test {

class SwitchableFileOperations : public ShellFileOperations {
  public:
    explicit SwitchableFileOperations(ShellFileOperations& real) : real_(real) {}

    bool failCopy = false;
    bool failDelete = false;

    bool Copy(const std::string& source, const std::string& dest) override {
        return !failCopy && real_.Copy(source, dest);
    }
    bool Delete(const std::vector<std::string>& sources) override {
        return !failDelete && real_.Delete(sources);
    }

  private:
    ShellFileOperations& real_;
};

}  // namespace vorn::test
