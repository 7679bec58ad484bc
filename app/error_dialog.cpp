/*
 * Writes the error's text to the log, then shows it in a modal critical message box over the
 * parent; RunHandler wraps a callback so that any std::exception it raises ends there.
 */
#include "error_dialog.h"

#include <QMessageBox>

#include "error_text.h"

namespace vorn {

void ShowErrorDialog(QWidget* parent, Log& log, const std::exception& error) {
    const std::string text = ErrorDialogText(error.what());
    // The log line comes first because exec below blocks until the user presses Ok.
    log.Write(text);
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

void RunHandler(QWidget* parent, Log& log, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorDialog(parent, log, error);
    }
}

}  // namespace vorn
