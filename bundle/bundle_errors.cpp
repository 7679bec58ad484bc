#include "bundle_errors.h"

#include <zlib.h>

#include "file_system.h"

namespace vorn {

namespace {
std::string FileMessage(const char* what, const std::string& fileName,
                        const std::string& systemText) {
    return std::string(what) + " \"" + AbsolutePath(fileName) + "\". " + systemText;
}
}  // namespace

EFOpenError::EFOpenError(const std::string& fileName, const std::string& systemText)
    : VornError(FileMessage("Cannot open file", fileName, systemText)) {}

EReadError::EReadError() : VornError("Stream read error") {}

EFCreateError::EFCreateError(const std::string& fileName, const std::string& systemText)
    : VornError(FileMessage("Cannot create file", fileName, systemText)) {}

EWriteError::EWriteError(const std::string& fileName, const std::string& systemText)
    : VornError(FileMessage("Cannot write file", fileName, systemText)) {}

EJclCompressionError::EJclCompressionError(int zlibCode) : VornError(ZlibErrorText(zlibCode)) {}

std::string ZlibErrorText(int zlibCode) {
    switch (zlibCode) {
        case Z_ERRNO:
            return "zlib returned: ERRNO";
        case Z_STREAM_ERROR:
            return "zlib returned: Stream error";
        case Z_DATA_ERROR:
            return "zlib returned: data error";
        case Z_MEM_ERROR:
            return "zlib returned: memory error";
        case Z_BUF_ERROR:
            return "zlib returned: buffer error";
        case Z_VERSION_ERROR:
            return "zlib returned: version error";
        case Z_NEED_DICT:
            return "zlib returned: need dictionary";
        default:
            return "zLib returned: unknown error (" + std::to_string(zlibCode) + ")";
    }
}

}  // namespace vorn
