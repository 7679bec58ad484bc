#pragma once
// The errors of opening, creating, reading and writing files, each with the text shown to
// the user; <path> is the path as the caller gave it, <reason> the system's text:
//   EFOpenError    "Cannot open file "<path>". <reason>"
//   EFCreateError  "Cannot create file "<path>". <reason>"
//   EReadError     "Stream read error" (the data ends early or cannot be read)
//   EWriteError    "Cannot write file "<path>". <reason>"
#include <string>

#include "vorn_error.h"

namespace vorn {

class EFOpenError : public VornError {
public:
    EFOpenError(const std::string& path, const std::string& reason);
};

class EFCreateError : public VornError {
public:
    EFCreateError(const std::string& path, const std::string& reason);
};

class EReadError : public VornError {
public:
    EReadError();
};

class EWriteError : public VornError {
public:
    EWriteError(const std::string& path, const std::string& reason);
};

}  // namespace vorn
