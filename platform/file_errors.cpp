/*
 * Builds the messages of the four file errors, each carried by the VornError base.
 */
#include "file_errors.h"

namespace vorn {

namespace {
// Joins the parts as: what, a space, the path in double quotes, a full stop, a space, the reason,
// e.g. Cannot open file "x.ini". No such file or directory.
std::string FileMessage(const char* what, const std::string& path, const std::string& reason) {
    return std::string(what) + " \"" + path + "\". " + reason;
}
}  // namespace

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : VornError(FileMessage("Cannot open file", path, reason)) {}

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : VornError(FileMessage("Cannot create file", path, reason)) {}

EReadError::EReadError() : VornError("Stream read error") {}

EWriteError::EWriteError(const std::string& path, const std::string& reason)
    : VornError(FileMessage("Cannot write file", path, reason)) {}

}  // namespace vorn
