/*
 * Fills an AppState at program start in two phases. RunStartupBeforeWindow sets the paths, the
 * language texts, the model identity with its band limits, the Vista flag, the settings and a new
 * data set. CheckStoredPort then uses the settings and that flag to replace a port that no longer
 * exists and, unless asked only to read, writes back to the settings file. RunStartup calls both
 * phases in that order, and CheckStoredPort depends on the state the first phase leaves.
 */
#include "startup/Startup.h"

#include "core/ModelTable.h"
#include "files/NewDataSet.h"
#include "lang/IniFile.h"
#include "link/PortDiscovery.h"

#include <QOperatingSystemVersion>

namespace zw7j {

void RunStartupBeforeWindow(AppState& state, const QString& programFolder)
{
    state.paths = ProgramPaths::In(programFolder);
    state.texts = LanguageTexts(state.paths.LanguageFile);
    state.identity = RadioIdentity{};
    state.identity.SupportedModel = kSupportedModel;
    state.identity.ModelName = ModelNameFromCode(kSupportedModel);
    state.identity.BandText = kBandTextVariant0;
    state.identity.BandVariant = 0;
    state.identity.limits = *DeriveBandLimits(state.identity.BandText);

    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Windows major version 6 with minor version 0 is Vista, and CheckStoredPort never checks the
    // stored port on it.
    state.OsIsVista = os.type() == QOperatingSystemVersion::Windows && os.majorVersion() == 6 && os.minorVersion() == 0;
    state.settings = AppSettings::Read(state.paths.SettingsFile);
    NewDataSet(state);
}

void CheckStoredPort(AppState& state, SettingsFileUse use)
{
    // A typed device path is not in the system's list, so only a numbered port is checked.
    if (!state.OsIsVista && state.settings.comDevice.isEmpty() && !PortExists(state.settings.comPort))
        state.settings.comPort = static_cast<int16_t>(FirstPort());
    // The port is written back even when it did not change, so the file always ends up holding the
    // port in use; IsFirstRun is written only while it is still set.
    if (use == SettingsFileUse::ReadAndUpdate) {
        if (state.settings.IsFirstRun)
            IniFile::WriteValue(state.paths.SettingsFile, kSettingsSection, QStringLiteral("IsFirstRun"), QStringLiteral("0"));
        IniFile::WriteValue(state.paths.SettingsFile, kSettingsSection, QStringLiteral("comPort"),
            QString::number(state.settings.comPort));
    }
}

void RunStartup(AppState& state, const QString& programFolder, SettingsFileUse use)
{
    RunStartupBeforeWindow(state, programFolder);
    CheckStoredPort(state, use);
}

} // namespace zw7j
