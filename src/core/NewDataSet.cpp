#include "core/NewDataSet.h"

namespace zw7j {

void NewDataSet(AppState&) {}

} // namespace zw7j
