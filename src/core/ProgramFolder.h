#pragma once
#include <QString>

namespace zw7j {

// Where the program keeps language/english.ini, language/mysetup.ini and Init/: $ZW7J_HOME when
// that is set, else the folder of the executable, or once installed the shared data folder
// (share/zw7j beside bin/) when the executable's folder has no language file.
QString ProgramFolder();

struct ProgramPaths {
    QString folder;
    QString LanguageFile;   // <folder>/language/english.ini
    QString SettingsFile;   // <folder>/language/mysetup.ini, or the per-user copy (below)
    QString InitFolder;     // <folder>/Init

    // The init template of a model and band variant: Init/QN-80K_0.dat for the radio.
    QString TemplatePath(const QString& model, int bandVariant) const;

    // Paths below `folder`. When `folder` is an installed prefix's share/zw7j (and no $ZW7J_HOME
    // is set), or language/ there cannot be written, the settings file lives in the per-user
    // configuration folder instead (~/.config/zw7j/zw7j/mysetup.ini), seeded from the program
    // folder's copy, which is never written.
    static ProgramPaths In(const QString& folder);
};

} // namespace zw7j
