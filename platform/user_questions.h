#pragma once
// Questions put to the user while a command works, answered Yes, No or Cancel. In the
// program a dialog over the main window answers; in tests, code does.
#include <string>

namespace vorn {

enum class Answer { Yes, No, Cancel };

class UserQuestions {
  public:
    virtual ~UserQuestions() = default;

    // Shows `question` and waits for the answer. A question the user closes without
    // choosing is answered Cancel.
    virtual Answer Ask(const std::string& question) = 0;
};

}  // namespace vorn
