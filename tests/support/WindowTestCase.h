#pragma once
#include "support/ScriptedPrompter.h"
#include "shell/TempProgramFolder.h"

#include "core/AppState.h"
#include "startup/Startup.h"

#include <QCoreApplication>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// What a test of the main window starts from: the window's settings in a folder of the test's
// own, cleared before each test function, and the data set the program starts with, read from
// a program folder of its own. The test calls `keepSettingsApart` from its initTestCase and
// `startAfresh` from its init.
class WindowTestCase : public QObject {
protected:
    void keepSettingsApart(const QString& applicationName)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(applicationName);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsHome.path());
    }

    void startAfresh()
    {
        QSettings().clear();
        m_folder = std::make_unique<TempProgramFolder>();
        m_state = zw7j::AppState{};
        zw7j::RunStartup(m_state, m_folder->path());
        m_prompter = ScriptedPrompter{};
    }

    bool modified() const { return m_state.data.IsModified(m_state.identity.BandVariant); }

    QTemporaryDir m_settingsHome;
    std::unique_ptr<TempProgramFolder> m_folder;
    zw7j::AppState m_state;
    ScriptedPrompter m_prompter;
};
