/*
 * Appends "." after a non-empty text whose last byte, read as unsigned, sorts after "."; a
 * non-ASCII final byte therefore gets one too.
 */
#include "error_text.h"

namespace vorn {

std::string ErrorDialogText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace vorn
