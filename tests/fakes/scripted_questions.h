#pragma once
// UserQuestions answered by the test: answers are given in order and every question asked
// is recorded. A question beyond the given answers is answered Cancel.
#include <deque>
#include <string>
#include <vector>

#include "user_questions.h"

namespace vorn::test {

class ScriptedQuestions : public UserQuestions {
  public:
    std::deque<Answer> answers;
    std::vector<std::string> asked;

    Answer Ask(const std::string& question) override {
        asked.push_back(question);
        if (answers.empty()) return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace vorn::test
