/*
 * Tests the INI reader and writer, and the language texts read through it. Lookups and in-memory
 * edits run on text given inline. File cases run in a temporary folder: each seeds the bytes with
 * WriteFile, calls IniFile::WriteValue, then reads the raw bytes back with ReadFile and also loads
 * the file again. The language cases build LanguageTexts from a path, from raw bytes or from a
 * parsed IniFile, and check which texts each one finds.
 */
#include "lang/IniFile.h"
#include "lang/LanguageTexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zw7j;

namespace {

// True only when the file opens and every byte is written, so a short write fails the QVERIFY that
// wraps each call instead of leaving a cut-off file to test against.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened, so a missing file shows up as a byte
// mismatch in the QCOMPARE rather than an error here.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The section "language" matches the header "[language]" and the key "COMPORT" matches
        // "comPort", so neither name is compared by case.
        QTest::newRow("names without regard to case") << "language" << "COMPORT" << "3";
        QTest::newRow("value trimmed") << "Language" << "Skin" << "blue sky";
        // The whole text after the first '=' is one value: no splitting at commas and no escapes,
        // so "C:\radio\x.dat" keeps both backslashes.
        QTest::newRow("commas kept whole") << "other" << "1001" << "New, empty, data";
        QTest::newRow("backslash kept") << "other" << "1002" << "C:\\radio\\x.dat";
        QTest::newRow("missing key gives default") << "other" << "1003" << "<none>";
        QTest::newRow("missing section gives default") << "nowhere" << "1001" << "<none>";
        // 1001 exists only under [OTHER], so a lookup under [language] must not fall through to
        // another section.
        QTest::newRow("key of another section not found") << "language" << "1001" << "<none>";
        // The line starts with ';', so it is a comment and its text is never stored as a key, not
        // even as the literal key ";1004".
        QTest::newRow("comment line ignored") << "other" << ";1004" << "<none>";
        QTest::newRow("equals sign inside value") << "other" << "1005" << "a=b";
    }

    void lookup()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The text mixes CRLF ends, a blank line between sections, an upper-case header and blanks
        // around "Skin" and its value.
        const IniFile ini = IniFile::FromText(QStringLiteral(
            "[language]\r\ncomPort=3\r\n  Skin =  blue sky  \r\n\r\n[OTHER]\r\n1001=New, empty, data\r\n"
            "1002=C:\\radio\\x.dat\r\n;1004=commented\r\n1005=a=b\r\n"));
        QCOMPARE(ini.value(section, key, QStringLiteral("<none>")), expected);
    }

    // setValue edits the parsed text. An existing key is found without regard to case and its line
    // keeps the file's spelling "IsFirstRun"; a new key in an existing section goes after that
    // section's last key line, which puts "comPort=4" before the blank line; a new section goes at
    // the end.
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
        // WriteValue creates the file when it is absent; the non-ASCII value must survive the
        // write and the load.
        QVERIFY(IniFile::WriteValue(path, QStringLiteral("OTHER"), QStringLiteral("8900"), QStringLiteral("Prüfung")));
        QCOMPARE(IniFile::Load(path).value(QStringLiteral("other"), QStringLiteral("8900")), QStringLiteral("Prüfung"));

        QFile latin1(dir.filePath(QStringLiteral("latin1.ini")));
        QVERIFY(latin1.open(QIODevice::WriteOnly));
        // 0xE9 followed by a line end is not valid UTF-8, so Load has to fall back to Latin-1 to
        // give "Café".
        latin1.write("[OTHER]\n20=Caf\xe9\n");
        latin1.close();
        QCOMPARE(IniFile::Load(latin1.fileName()).value(QStringLiteral("OTHER"), QStringLiteral("20")), QStringLiteral("Café"));

        // A file that does not exist loads as empty, and value() with no default then gives the
        // empty string.
        QCOMPARE(IniFile::Load(dir.filePath(QStringLiteral("absent.ini"))).value(QStringLiteral("a"), QStringLiteral("b")), QString());
    }

    // A write changes the one line it sets and keeps every other byte: the encoding (Latin-1,
    // UTF-16 in either byte order), the byte-order mark, each line's own end and a last line
    // without one.
    void writeKeepsTheBytesOfEveryOtherLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // Builds a UTF-16 file: the byte-order mark, then each code unit as two bytes in the
        // chosen order. For example, 'A' (0x0041) becomes 41 00 little-endian or 00 41 big-endian.
        const auto utf16 = [](const char16_t* text, bool bigEndian) {
            QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
            for (const char16_t* c = text; *c; ++c) {
                const char high = char(*c >> 8), low = char(*c & 0xFF);
                bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
            }
            return bytes;
        };
        // The CRLF ends stay, and the single byte 0xE9 stays a single byte.
        QTest::newRow("Latin-1") << QByteArray("[language]\r\nSkin=caf\xe9\r\ncomPort=3\r\n")
            << "4" << QByteArray("[language]\r\nSkin=caf\xe9\r\ncomPort=4\r\n");
        // The euro sign has no Latin-1 byte, so the whole file is re-encoded: 0xE9 becomes C3 A9
        // and the euro sign E2 82 AC.
        QTest::newRow("Latin-1, a value Latin-1 cannot hold: the file becomes UTF-8")
            << QByteArray("[language]\nSkin=caf\xe9\ncomPort=3\n") << QStringLiteral("\u20ac")
            << QByteArray("[language]\nSkin=caf\xc3\xa9\ncomPort=\xe2\x82\xac\n");
        QTest::newRow("UTF-8 with a byte-order mark, mixed line ends, no end on the last line")
            << QByteArray("\xEF\xBB\xBF[language]\r\nSkin=x\ncomPort=3") << "4"
            << QByteArray("\xEF\xBB\xBF[language]\r\nSkin=x\ncomPort=4");
        // The last line gets an end before the new key, and the new line ends the same way, both
        // taken from the file's CRLF.
        QTest::newRow("key added after a last line without an end")
            << QByteArray("[language]\r\nSkin=x") << "4" << QByteArray("[language]\r\nSkin=x\r\ncomPort=4\r\n");
        QTest::newRow("UTF-16 little-endian stays so")
            << utf16(u"[language]\r\nSkin=\u00e9\r\ncomPort=3\r\n", false) << "4"
            << utf16(u"[language]\r\nSkin=\u00e9\r\ncomPort=4\r\n", false);
        QTest::newRow("UTF-16 big-endian stays so")
            << utf16(u"[language]\nSkin=\u00e9\ncomPort=3\n", true) << "4"
            << utf16(u"[language]\nSkin=\u00e9\ncomPort=4\n", true);
        // A mark the rest does not live up to: the bytes are kept as they are.
        QTest::newRow("UTF-16 mark before an odd number of bytes")
            << QByteArray("\xFE\xFFx\n[language]\ncomPort=3\n") << "4"
            << QByteArray("\xFE\xFFx\n[language]\ncomPort=4\n");
        // Only the first mark counts as a mark; the second is kept as bytes of the first line.
        QTest::newRow("UTF-8 mark twice")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n[language]\ncomPort=3\n") << "4"
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n[language]\ncomPort=4\n");
        // The mark does not force the file to be treated as UTF-8: the invalid byte on the
        // untouched line is written back as it was.
        QTest::newRow("UTF-8 mark before bytes that are not UTF-8")
            << QByteArray("\xEF\xBB\xBFSkin=caf\xe9\n[language]\ncomPort=3\n") << "4"
            << QByteArray("\xEF\xBB\xBFSkin=caf\xe9\n[language]\ncomPort=4\n");
    }

    void writeKeepsTheBytesOfEveryOtherLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mysetup.ini"));
        QVERIFY(WriteFile(path, before));
        QVERIFY(IniFile::WriteValue(path, QStringLiteral("language"), QStringLiteral("comPort"), value));
        // Hex with blank separators makes a failing comparison print two readable byte lists.
        QCOMPARE(ReadFile(path).toHex(' '), after.toHex(' '));
        // Loading back the value that was written shows the reader detects the encoding the writer
        // kept.
        QCOMPARE(IniFile::Load(path).value(QStringLiteral("language"), QStringLiteral("comPort")), value);
    }

    // Setting a key to the value it holds writes nothing (the file keeps its time stamp), and a
    // file that exists but cannot be read is never replaced by one holding only the new key.
    void writesOnlyWhatChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mysetup.ini"));
        QVERIFY(WriteFile(path, "[language]\ncomPort= 3 \n"));
        // The fixed stamp lies far in the past, so any rewrite of the file would change it.
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1000000000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        // The stored " 3 " reads as "3" after trimming, so this write changes nothing: it must
        // still return true and leave the stamp alone.
        QVERIFY(IniFile::WriteValue(path, QStringLiteral("LANGUAGE"), QStringLiteral("comport"), QStringLiteral("3")));
        QCOMPARE(QFileInfo(path).lastModified(), stamp);

        const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
        // A named pipe exists but is not a regular file, so it cannot be read as one.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!IniFile::WriteValue(fifo, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("4")));
        // The failed write must leave the pipe in place, not a new regular file holding only the
        // new key.
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // Without a language file, or with an empty one, every text is the built-in English one.
    void languageFileMissingOrEmpty_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text8900");
        // Text 8900 is one of the built-in English texts.
        QTest::newRow("missing") << QByteArray() << "ZW-7J Programmer";
        QTest::newRow("only a comment") << QByteArray("; nothing here\n") << "ZW-7J Programmer";
        // A file with texts of its own is used on its own: keys it lacks are not filled from the
        // built-in texts.
        QTest::newRow("a file of its own: a missing key stays empty") << QByteArray("[OTHER]\n101=Fine\n") << "";
    }

    void languageFileMissingOrEmpty()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text8900);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("english.ini"));
        // Only the null array of the "missing" row skips the file; the comment-only row still
        // writes one.
        if (!file.isNull())
            QVERIFY(WriteFile(path, file));
        const LanguageTexts texts(path);
        QCOMPARE(texts.LanguageText(8900), text8900);
        // The message is expected to be empty exactly when text 8900 is, which ties it to whether
        // the built-in texts are in use.
        QCOMPARE(texts.LanguageMessage().isEmpty(), text8900.isEmpty());
        // Building from the same bytes must give the same text as reading the file.
        QCOMPARE(LanguageTexts::FromBytes(file).LanguageText(8900), text8900);
    }

    void languageTexts()
    {
        const QString longText(254, QLatin1Char('x'));
        // A cut that falls just after a blank leaves no blank at the end.
        const QString cutAtBlank = QString(253, QLatin1Char('w')) + QStringLiteral(" tail");
        // Texts are found as the file's own lookup finds keys: the section's name in any case,
        // blanks around a key, the first of a key written twice, and "0105" is not text 105.
        const LanguageTexts texts = LanguageTexts::FromIni(IniFile::FromText(
            QStringLiteral("[other]\n101=OK\n102=") + longText + QStringLiteral("yz\n103=") + cutAtBlank
            + QStringLiteral("\n 104 = Spaced \n104=Second\n0105=Padded\n;106=Comment\n")
            + QStringLiteral("[MSG]\n9001=Save first?\n[OTHER]\n107=Second section\n")));
        QCOMPARE(texts.LanguageText(101), QStringLiteral("OK"));
        QCOMPARE(texts.LanguageText(104), QStringLiteral("Spaced"));
        QCOMPARE(texts.LanguageText(105), QString());
        QCOMPARE(texts.LanguageText(106), QString());
        QCOMPARE(texts.LanguageText(107), QString());
        // The stored text is 256 characters (254 'x' plus "yz") and comes back cut to the first
        // 254.
        QCOMPARE(texts.LanguageText(102), longText);
        // 253 'w', a blank and "tail" are cut to 254 characters, which ends in the blank; dropping
        // it leaves 253 'w'.
        QCOMPARE(texts.LanguageText(103), QString(253, QLatin1Char('w')));
        // The file has texts of its own, so the built-in 8900 is not used here.
        QCOMPARE(texts.LanguageText(8900), QString());
        // The message is the text under [MSG]; 9001 is the only key there.
        QCOMPARE(texts.LanguageMessage(), QStringLiteral("Save first?"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
