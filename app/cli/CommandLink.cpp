#include "CliCommands.h"

namespace zw7j::cli {

int RunRead(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

int RunWrite(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

int RunPorts(const QStringList&) { return Failure(QStringLiteral("not built yet")); }

} // namespace zw7j::cli
