#pragma once
#include "core/AppState.h"

namespace zw7j {

// Whether start-up writes the checked port and the first-run flag back to the settings file.
// The command line only reads it: a script must leave the user's port choice alone.
enum class SettingsFileUse { ReadAndUpdate, ReadOnly };

// The start-up steps that need no window, in their order: paths and language file, the model
// identity and its band limits, the settings file (read, port checked, written back unless
// `use` is ReadOnly), and the new data set. Never fails: a missing or garbled file gives defaults.
void RunStartup(AppState& state, const QString& programFolder,
    SettingsFileUse use = SettingsFileUse::ReadAndUpdate);

// The same steps split for the desktop program, which shows its first window sooner: everything
// the window shows (texts, settings, the new data set) first, and the stored port's check with the
// settings file's write-back once the window is on the screen.
void RunStartupBeforeWindow(AppState& state, const QString& programFolder);
void CheckStoredPort(AppState& state, SettingsFileUse use);

} // namespace zw7j
