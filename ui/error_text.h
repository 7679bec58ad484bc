#pragma once
// The text the top-level error handler shows: the error's text with a "." added when the
// text is not empty and its last character sorts after "." ("Cannot create: /x/" ->
// "Cannot create: /x/."; "Failed." and "" stay as they are).
#include <string>

namespace vorn {

std::string ErrorDialogText(const std::string& message);

}  // namespace vorn
