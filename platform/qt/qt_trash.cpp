/*
 * Hands a path, with "\" made "/", to Qt's trash; an empty path fails without a call.
 */
#include "qt_trash.h"

#include <QByteArray>
#include <QFile>

#include "path_text.h"

namespace vorn {

bool QtTrash::MoveToTrash(const std::string& path) {
    if (path.empty()) return false;
    const QByteArray native = QByteArray::fromStdString(ToNativePath(path));
    return QFile::moveToTrash(QFile::decodeName(native));
}

}  // namespace vorn
