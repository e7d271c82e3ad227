#include "files/DataFile.h"

namespace zw7j {

DataFileRead ReadDataFile(const QString&, const QString&) { return {}; }
bool WriteDataFile(const QString&, const DataCopy&) { return false; }
bool SaveDataFile(AppState&, Prompter&, const QString&) { return false; }
bool OpenDataFile(AppState&, Prompter&, const QString&, const QString&) { return false; }

} // namespace zw7j
