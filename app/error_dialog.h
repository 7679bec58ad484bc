#pragma once
// The handler for errors that nothing else catches: a critical message box with the
// application title as caption, and the same text in the log.
#include <exception>
#include <functional>

#include "log.h"

class QWidget;

namespace vorn {

inline constexpr const char* kApplicationTitle = "VORN Updater Program";

void ShowErrorDialog(QWidget* parent, Log& log, const std::exception& error);

// Runs one handler; an error it raises ends the handler and is shown as above.
void RunHandler(QWidget* parent, Log& log, const std::function<void()>& handler);

}  // namespace vorn
