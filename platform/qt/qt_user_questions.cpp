/*
 * Asks a question in a modal Yes/No/Cancel box titled with the application's display name, with
 * Yes as default; any button other than Yes or No becomes Cancel.
 */
#include "qt_user_questions.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace vorn {

Answer QtUserQuestions::Ask(const std::string& question) {
    const QMessageBox::StandardButton button = QMessageBox::question(
        parent_.data(), QGuiApplication::applicationDisplayName(), QString::fromStdString(question),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

}  // namespace vorn
