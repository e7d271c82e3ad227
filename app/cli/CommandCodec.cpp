#include "CliCommands.h"

namespace zw7j::cli {

int RunEncode(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

int RunDecode(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

} // namespace zw7j::cli
