#pragma once
// Questions as a modal message box with Yes, No and Cancel over a parent window. Escape and
// the box's close button answer Cancel. Needs a QApplication.
#include <QPointer>
#include <QWidget>

#include "user_questions.h"

namespace vorn {

class QtUserQuestions : public UserQuestions {
  public:
    // `parent` is the window the box stands over (the main window); not owned, may be null
    // or go away first, when the box stands alone.
    explicit QtUserQuestions(QWidget* parent) : parent_(parent) {}

    Answer Ask(const std::string& question) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace vorn
