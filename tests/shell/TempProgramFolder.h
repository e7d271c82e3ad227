#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder of its own for a test: the shipped language files and init template, so a
// test may write its settings file without touching the build's copy.
class TempProgramFolder {
public:
    TempProgramFolder()
    {
        const QString resources = QStringLiteral(ZW7J_SOURCE_DIR "/resources");
        for (const QString& sub : {QStringLiteral("language"), QStringLiteral("Init")}) {
            QDir().mkpath(m_dir.filePath(sub));
            const QDir source(resources + QLatin1Char('/') + sub);
            for (const QString& name : source.entryList(QDir::Files))
                QFile::copy(source.filePath(name), m_dir.filePath(sub + QLatin1Char('/') + name));
        }
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("language/mysetup.ini")); }

private:
    QTemporaryDir m_dir;
};
