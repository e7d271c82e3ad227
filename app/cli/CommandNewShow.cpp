#include "CliCommands.h"

namespace zw7j::cli {

int RunNew(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

int RunShow(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

} // namespace zw7j::cli
