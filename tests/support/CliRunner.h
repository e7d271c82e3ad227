#pragma once
// Runs zw7j-cli as scripts do, in a program folder of its own (so its settings file stays out of
// the build) and with a per-user data folder of its own (so image backups stay out of the home).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliRunner {
public:
    CliRunner()
    {
        for (const char* sub : {"language", "Init", "data"})
            QDir(m_home.path()).mkpath(QLatin1String(sub));
        QFile::copy(QStringLiteral(ZW7J_BIN_DIR "/language/english.ini"), path("language/english.ini"));
        QFile::copy(QStringLiteral(ZW7J_BIN_DIR "/Init/QN-80K_0.dat"), path("Init/QN-80K_0.dat"));
    }

    CliRun operator()(const QStringList& args) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZW7J_HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), args);
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString path(const char* name) const { return m_home.filePath(QLatin1String(name)); }
    // Where the program keeps its image backups.
    QString backupFolder() const { return path("data/zw7j/zw7j/backups"); }

private:
    QTemporaryDir m_home;
};
