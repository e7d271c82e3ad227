#include "lang/IniFile.h"
#include "lang/LanguageTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("names without regard to case") << "language" << "COMPORT" << "3";
        QTest::newRow("value trimmed") << "Language" << "Skin" << "blue sky";
        QTest::newRow("commas kept whole") << "other" << "1001" << "New, empty, data";
        QTest::newRow("backslash kept") << "other" << "1002" << "C:\\radio\\x.dat";
        QTest::newRow("missing key gives default") << "other" << "1003" << "<none>";
        QTest::newRow("missing section gives default") << "nowhere" << "1001" << "<none>";
        QTest::newRow("key of another section not found") << "language" << "1001" << "<none>";
        QTest::newRow("comment line ignored") << "other" << ";1004" << "<none>";
        QTest::newRow("equals sign inside value") << "other" << "1005" << "a=b";
    }

    void lookup()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini = IniFile::FromText(QStringLiteral(
            "[language]\r\ncomPort=3\r\n  Skin =  blue sky  \r\n\r\n[OTHER]\r\n1001=New, empty, data\r\n"
            "1002=C:\\radio\\x.dat\r\n;1004=commented\r\n1005=a=b\r\n"));
        QCOMPARE(ini.value(section, key, QStringLiteral("<none>")), expected);
    }

    void writeKeepsEveryOtherLine()
    {
        const QString original = QStringLiteral(
            "; settings\n[language]\nIsFirstRun=1\nSkin=x, y\n\n[other]\nkey=v\n");
        IniFile ini = IniFile::FromText(original);
        ini.setValue(QStringLiteral("LANGUAGE"), QStringLiteral("isfirstrun"), QStringLiteral("0"));
        ini.setValue(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("4"));
        ini.setValue(QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(ini.text(), QStringLiteral(
            "; settings\n[language]\nIsFirstRun=0\nSkin=x, y\ncomPort=4\n\n[other]\nkey=v\n[new]\na=b\n"));
    }

    void fileRoundTripAndEncodings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.ini"));
        QVERIFY(IniFile::WriteValue(path, QStringLiteral("OTHER"), QStringLiteral("8900"), QStringLiteral("Prüfung")));
        QCOMPARE(IniFile::Load(path).value(QStringLiteral("other"), QStringLiteral("8900")), QStringLiteral("Prüfung"));

        QFile latin1(dir.filePath(QStringLiteral("latin1.ini")));
        QVERIFY(latin1.open(QIODevice::WriteOnly));
        latin1.write("[OTHER]\n20=Caf\xe9\n");
        latin1.close();
        QCOMPARE(IniFile::Load(latin1.fileName()).value(QStringLiteral("OTHER"), QStringLiteral("20")), QStringLiteral("Café"));

        QCOMPARE(IniFile::Load(dir.filePath(QStringLiteral("absent.ini"))).value(QStringLiteral("a"), QStringLiteral("b")), QString());
    }

    void languageTexts()
    {
        const QString longText(254, QLatin1Char('x'));
        // A cut that falls just after a blank leaves no blank at the end.
        const QString cutAtBlank = QString(253, QLatin1Char('w')) + QStringLiteral(" tail");
        const LanguageTexts texts = LanguageTexts::FromIni(IniFile::FromText(
            QStringLiteral("[OTHER]\n101=OK\n102=") + longText + QStringLiteral("yz\n103=") + cutAtBlank
            + QStringLiteral("\n[MSG]\n9001=Save first?\n")));
        QCOMPARE(texts.LanguageText(101), QStringLiteral("OK"));
        QCOMPARE(texts.LanguageText(102), longText);
        QCOMPARE(texts.LanguageText(103), QString(253, QLatin1Char('w')));
        QCOMPARE(texts.LanguageText(8900), QString());
        QCOMPARE(texts.LanguageMessage(), QStringLiteral("Save first?"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
