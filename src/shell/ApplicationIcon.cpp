#include "shell/ApplicationIcon.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace zw7j {

void LoadIconResources()
{
    static const bool loaded = (InitIconResources(), true);
    Q_UNUSED(loaded);
}

QIcon ApplicationIcon()
{
    LoadIconResources();
    QIcon icon;
    for (const char* size : {"24", "48", "128"})
        icon.addFile(QStringLiteral(":/icons/zw7j-%1.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace zw7j
