#pragma once
// The errors of reading and writing bundles, beyond those of files (file_errors.h:
// EFOpenError, EFCreateError, EReadError, EWriteError, which name files in full here).
// Each carries the text shown to the user.
#include <string>

#include "file_errors.h"
#include "vorn_error.h"

namespace vorn {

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
