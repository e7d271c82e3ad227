#pragma once
#include "core/AppSettings.h"
#include "core/DataSet.h"
#include "core/ProgramFolder.h"
#include "core/RadioIdentity.h"
#include "lang/BuiltInTexts.h"
#include "lang/LanguageTexts.h"

#include <array>

namespace zw7j {

// The data set's file: its path, and whether it has a file of its own yet (after start-up,
// New and a radio read it has not, and Save asks for a name).
struct FileState {
    QString CurrentFileName = BuiltInText::UntitledFileName;
    bool IsUntitled = true;
};

// Everything the program keeps for the whole run. Code receives what it needs by reference.
struct AppState {
    ProgramPaths paths;
    AppSettings settings;
    LanguageTexts texts;
    RadioIdentity identity;
    DataSet data;
    FileState file;
    // The P1-P4 rows a read uses for keys not in "Frequency" mode; refreshed from every template.
    std::array<ChannelRecord, kPKeyCount> PChannelDefaults{};
    // True only on Windows 6.0, where the port list is not trusted and never checked.
    bool OsIsVista = false;
};

} // namespace zw7j
