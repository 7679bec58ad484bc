/*
 * Maps zlib's negative return codes, and Z_NEED_DICT, to fixed texts, which EJclCompressionError
 * carries as its message. Any other code gets a generic text with its number.
 */
#include "bundle_errors.h"

#include <zlib.h>

namespace vorn {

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
        // Also reached for success codes: 1 gives "zLib returned: unknown error (1)".
        default:
            return "zLib returned: unknown error (" + std::to_string(zlibCode) + ")";
    }
}

}  // namespace vorn
