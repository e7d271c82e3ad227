// Every command that cannot read or write a file says so the same way: the program's own first
// line, then the path as it was given and why; no output ever goes over an input.

#include "support/CliRunner.h"

#include "files/DataFile.h"
#include "values/EchoedText.h"

#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An argument naming one of the prepared inputs.
QRegularExpression InputToken()
{
    return QRegularExpression(QStringLiteral("^@(?!out$|in$)"));
}

QByteArray WithFirstReplaced(QByteArray text, const QByteArray& what, const QByteArray& by)
{
    const qsizetype at = text.indexOf(what);
    return at < 0 ? text : text.replace(at, what.size(), by);
}

bool RunAsRoot()
{
    return ::geteuid() == 0;
}

// A place a command is pointed at, and the words of its reason.
struct Place {
    const char* name;
    const char* reason;
    bool dataOnly;      // a data file's own fault: only commands that read data files are asked
};

constexpr std::array<Place, 8> kInputPlaces{{
    {"missing", "No such file or directory", false},
    {"folder", "is a folder", false},
    {"fifo", "not a regular file", false},
    {"unreadable", "Permission denied", false},
    {"control\x1b[2Jname", "No such file or directory", false},
    {"empty", "the file is empty", true},
    {"random", "not a data file of this program", true},
    {"othermodel", "a data file for the model \"AB-12C\"", true},
}};

constexpr std::array<Place, 4> kOutputPlaces{{
    {"nofolder/out", "the folder does not exist", false},
    {"readonly/out", "Permission denied", false},
    {"folder", "is a folder", false},
    {"link", "are one file", false},
}};

// Commands reading the file at @in: a data file (`true`) or a file of another kind.
struct Reading {
    QStringList args;
    int exitCode;
    bool dataFile;
};

// Commands writing the file at @out; their input (the last @good, @img, @csv, @json or @fresh)
// is what the "link" place points at. `inPlace`: -o may be the input (edit and sort change it).
struct Writing {
    QStringList args;
    int exitCode;
    bool inPlace;
};

} // namespace

class TestCliFileFailures : public QObject {
    Q_OBJECT

private:
    CliRunner m_cli;

    QString at(const QString& name) const { return m_cli.path(name.toUtf8().constData()); }

    QStringList filledIn(QStringList args, const QString& in, const QString& out) const
    {
        for (QString& arg : args) {
            if (arg == QLatin1String("@in"))
                arg = in;
            else if (arg == QLatin1String("@out"))
                arg = out;
            else if (arg.startsWith(QLatin1Char('@')))
                arg = at(arg.mid(1) + QStringLiteral(".in"));
        }
        return args;
    }

    // The failure's two lines: the first is the program's own, the second the path and why.
    static void expectFailure(const CliRun& run, int exitCode, const QString& path, const QString& reason)
    {
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(err)));
        QVERIFY2(err.contains(zw7j::EscapedForTerminal(path)), qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral(".saving")), qPrintable(err));
        QVERIFY2(!run.err.contains('\x1b'), qPrintable(err));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cli({"new", "-o", at("good.in")}).exitCode == 0);
        QVERIFY(m_cli({"encode", at("good.in"), "-o", at("img.in")}).exitCode == 0);
        QVERIFY(m_cli({"export-csv", at("good.in"), "-o", at("csv.in")}).exitCode == 0);
        Write(at("json.in"), m_cli({"show", at("good.in"), "--json"}).out);
        QVERIFY(QDir(m_cli.path("")).mkpath(QStringLiteral("folder")));
        QVERIFY(QDir(m_cli.path("")).mkpath(QStringLiteral("readonly")));
        QVERIFY(QFile::setPermissions(at("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Write(at("empty"), QByteArray());
        QCOMPARE(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
        Write(at("unreadable"), Bytes(at("good.in")));
        QVERIFY(QFile::setPermissions(at("unreadable"), QFileDevice::Permissions()));
        QByteArray random(6000, '\0');
        for (qsizetype i = 0; i < random.size(); ++i)
            random[i] = char((i * 7919 + 13) % 251);
        random[0] = '\x01';
        Write(at("random"), random);
        QByteArray other = Bytes(at("good.in"));
        other.replace(0, 8, "AB-12C  ");
        Write(at("othermodel"), other);
    }

    void inputThatCannotBeRead_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        const std::array<Reading, 16> commands{{
            {{"show", "@in"}, 1, true},
            {{"check", "@in"}, 2, true},
            {{"encode", "@in", "-o", "@out"}, 1, true},
            {{"print", "@in", "-o", "@out"}, 1, true},
            {{"write", "--port", "demo", "@in"}, 1, true},
            {{"verify", "--port", "demo", "@in"}, 2, true},
            {{"export-csv", "@in", "-o", "@out"}, 1, true},
            {{"edit", "@in", "-o", "@out", "--channels", "1", "--set", "Power=Low"}, 2, true},
            {{"sort", "@in", "-o", "@out", "--by", "name"}, 2, true},
            {{"merge", "@in", "@good", "-o", "@out"}, 1, true},
            {{"merge", "@good", "@in", "-o", "@out"}, 1, true},
            {{"import-csv", "@csv", "--base", "@in", "-o", "@out"}, 1, true},
            {{"diff", "@good", "@in"}, 2, true},
            {{"decode", "@in", "-o", "@out"}, 1, false},
            {{"import-csv", "@in", "-o", "@out"}, 1, false},
            {{"import-json", "@in", "-o", "@out"}, 1, false},
        }};
        for (const Reading& command : commands) {
            for (const Place& place : kInputPlaces) {
                if (place.dataOnly && !command.dataFile)
                    continue;
                QTest::addRow("%s %s", qPrintable(command.args.join(QLatin1Char(' '))), place.name)
                    << command.args << command.exitCode << QString::fromUtf8(place.name) << QString::fromUtf8(place.reason);
            }
        }
    }

    void inputThatCannotBeRead()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, place);
        QFETCH(QString, reason);
        // Permission bits stop no read of root's.
        if (place == QLatin1String("unreadable") && RunAsRoot())
            QSKIP("root reads a file whatever its mode");
        const QString in = at(place);
        const QString out = at(QStringLiteral("out-%1").arg(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^\\w.-]")), QStringLiteral("_")));
        const CliRun run = m_cli(filledIn(args, in, out));
        expectFailure(run, exitCode, in, reason);
        QVERIFY(!QFile::exists(out));
    }

    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        const std::array<Writing, 15> commands{{
            {{"new", "-o", "@out"}, 1, false},
            {{"encode", "@good", "-o", "@out"}, 1, false},
            {{"decode", "@img", "-o", "@out"}, 1, false},
            {{"read", "--port", "demo", "-o", "@out"}, 1, false},
            {{"read", "--port", "demo", "-o", "@fresh", "--image", "@out"}, 1, false},
            {{"read", "--port", "demo", "-o", "@fresh", "--log", "@out"}, 1, false},
            {{"write", "--port", "demo", "@good", "--log", "@out"}, 1, false},
            {{"verify", "--port", "demo", "@good", "--log", "@out"}, 2, false},
            {{"export-csv", "@good", "-o", "@out"}, 1, false},
            {{"import-csv", "@csv", "-o", "@out"}, 1, false},
            {{"merge", "@good", "@img", "-o", "@out"}, 1, false},
            {{"import-json", "@json", "-o", "@out"}, 1, false},
            {{"print", "@good", "-o", "@out"}, 1, false},
            {{"edit", "@good", "-o", "@out", "--channels", "1", "--set", "Power=Low"}, 2, true},
            {{"sort", "@good", "-o", "@out", "--by", "name"}, 2, true},
        }};
        for (const Writing& command : commands) {
            const bool hasInput = !command.args.filter(InputToken()).isEmpty();
            for (const Place& place : kOutputPlaces) {
                const bool link = QLatin1String(place.name) == QLatin1String("link");
                // A link row needs an input; edit and sort may write over theirs.
                if (link && (!hasInput || command.inPlace))
                    continue;
                QTest::addRow("%s %s", qPrintable(command.args.join(QLatin1Char(' '))), place.name)
                    << command.args << (link ? 2 : command.exitCode) << QString::fromUtf8(place.name)
                    << QString::fromUtf8(place.reason);
            }
        }
    }

    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, place);
        QFETCH(QString, reason);
        // Root writes into a folder whatever its mode.
        if (place.startsWith(QLatin1String("readonly")) && RunAsRoot())
            QSKIP("root writes into a read-only folder");
        const QStringList inputs = filledIn(args.filter(InputToken()), QString(), QString());
        const QString input = inputs.isEmpty() ? QString() : inputs.last();
        const QString out = place == QLatin1String("link") ? at(QStringLiteral("link-to-input")) : at(place);
        QFile::remove(at(QStringLiteral("link-to-input")));
        QFile::remove(at(QStringLiteral("fresh.in")));
        if (place == QLatin1String("link")) {
            if (input == at(QStringLiteral("fresh.in")))
                Write(input, "the data file of an earlier read");
            QVERIFY(QFile::link(input, out));
        }
        const QByteArray before = Bytes(input);
        const CliRun run = m_cli(filledIn(args, QString(), out));
        expectFailure(run, exitCode, out, reason);
        // An input or an output named twice is refused before anything is touched.
        if (!input.isEmpty())
            QCOMPARE(Bytes(input), before);
    }

    // A control character in a key or a value never reaches the terminal, and a huge key is
    // echoed cut short.
    void outsideTextIsEchoedEscapedAndShort_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("import-json key") << QStringList{"import-json", "@keyjson", "-o", "@out"}
                                         << "Rows[0].\\x1B]0;x\\x07: not a key";
        QTest::newRow("import-json huge key") << QStringList{"import-json", "@hugejson", "-o", "@out"} << "\u2026: not a key";
        QTest::newRow("import-csv name") << QStringList{"import-csv", "@namecsv", "-o", "@out"}
                                         << "name \"A\\x1B[2J\" becomes";
        QTest::newRow("unknown command") << QStringList{"sh\x1b[2Jow"} << "\"sh\\x1B[2Jow\"";
    }

    void outsideTextIsEchoedEscapedAndShort()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        QByteArray json = Bytes(at("json.in"));
        Write(at("keyjson.in"), WithFirstReplaced(json, "\"ChNum\":", "\"\\u001b]0;x\\u0007\":0,\"ChNum\":"));
        Write(at("hugejson.in"), WithFirstReplaced(json, "\"ChNum\":", "\"" + QByteArray(1 << 20, 'k') + "\":0,\"ChNum\":"));
        Write(at("namecsv.in"), "Location,Name,Frequency\n1,A\x1b[2J,145.5\n");
        const QString out = at(QStringLiteral("echo-out"));
        const CliRun run = m_cli(filledIn(args, QString(), out));
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        QVERIFY(!run.err.contains('\x1b'));
        QVERIFY2(run.err.size() < 4096, qPrintable(QString::number(run.err.size())));
        QFile::remove(out);
    }
};

QTEST_GUILESS_MAIN(TestCliFileFailures)
#include "tst_clifilefailures.moc"
