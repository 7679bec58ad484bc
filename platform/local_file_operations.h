#pragma once
// ShellFileOperations on the local file system: copies with std::filesystem, asking through
// UserQuestions; deletes into a Trash. Neither the questions nor the trash are owned; both
// must outlive this object.
//
// A copy is written beside its destination under a temporary name and renamed over it
// (ReplacementFile), then given the source's permissions, so that a replaced file is either
// the old or the new one whole.
// A file the trash cannot take (for instance one on another file system than the trash) is
// deleted for good, as a bin-less drive would have it.
#include "shell_file_operations.h"
#include "trash.h"
#include "user_questions.h"

namespace vorn {

class LocalFileOperations : public ShellFileOperations {
  public:
    LocalFileOperations(UserQuestions& questions, Trash& trash)
        : questions_(questions), trash_(trash) {}

    bool Copy(const std::string& source, const std::string& dest) override;
    bool Delete(const std::vector<std::string>& sources) override;

    // The questions asked, so that tests and views use the same words.
    static std::string ReplaceQuestion(const std::string& file);
    static std::string CreateFolderQuestion(const std::string& folder);

  private:
    enum class Outcome { Copied, Skipped, Failed, Cancelled };

    bool EnsureFolder(const std::string& folder);
    Outcome CopyOne(const std::string& file, const std::string& target);

    UserQuestions& questions_;
    Trash& trash_;
};

}  // namespace vorn
