#pragma once
// The errors of reading and writing bundles. Each carries the text shown to the user; the
// file paths in them are given in full.
#include <string>

#include "vorn_error.h"

namespace vorn {

// A bundle (or a file to pack) cannot be opened:
// "Cannot open file "<full path>". <system text>".
class EFOpenError : public VornError {
  public:
    EFOpenError(const std::string& fileName, const std::string& systemText);
};

// The bundle ends before a field or a member's compressed data ends, or it cannot be read:
// "Stream read error".
class EReadError : public VornError {
  public:
    EReadError();
};

// A file cannot be created: "Cannot create file "<full path>". <system text>".
class EFCreateError : public VornError {
  public:
    EFCreateError(const std::string& fileName, const std::string& systemText);
};

// A file cannot be written: "Cannot write file "<full path>". <system text>".
class EWriteError : public VornError {
  public:
    EWriteError(const std::string& fileName, const std::string& systemText);
};

// zlib refused a member's data; the text names zlib's return code (see ZlibErrorText).
class EJclCompressionError : public VornError {
  public:
    explicit EJclCompressionError(int zlibCode);
};

// A record the format does not allow (a compressed size of 0 or below, bytes after the end
// of a member's stream), or a file the format cannot hold.
class EBundleFormatError : public VornError {
  public:
    using VornError::VornError;
};

// A member's folder or name that would place anything outside the destination folder, or
// a folder or name the format cannot hold.
class EBundlePathError : public VornError {
  public:
    using VornError::VornError;
};

// The text for a zlib return code: -3 -> "zlib returned: data error", -99 ->
// "zLib returned: unknown error (-99)"; 2 (a stream that asks for a preset dictionary) ->
// "zlib returned: need dictionary".
std::string ZlibErrorText(int zlibCode);

}  // namespace vorn
