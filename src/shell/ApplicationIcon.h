#pragma once
#include <QIcon>

namespace zw7j {

// Makes the shipped icons (toolbar and program) available under ":/icons/".
void LoadIconResources();
// The program's own icon, in every size shipped.
QIcon ApplicationIcon();

} // namespace zw7j
