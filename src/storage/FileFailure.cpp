/*
 * Builds "PATH: REASON" with the path in the platform's native separators.
 */
#include "storage/FileFailure.h"

#include <QDir>

namespace zw7j {

QString PathAndReason(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace zw7j
