// The window's CSV import and export and the comparison with another file, driven through a
// scripted user.

#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "shell/TempProgramFolder.h"

#include "core/BankOps.h"
#include "files/DataFile.h"
#include "lang/BuiltInTexts.h"
#include "lang/TextIds.h"
#include "shell/ChannelChangeTeller.h"
#include "shell/EditHistory.h"
#include "shell/InterchangeCommands.h"
#include "startup/Startup.h"
#include "values/FixedText.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace zw7j;
using Answer = Prompter::Answer;

// Each test starts from fresh state built in init(): a startup run over a temporary program
// folder, and a scripted prompter that hands out paths and answers and records every dialog,
// report and message. It also builds the commands object, wired to an edit history, a counter of
// calls and a change teller; tests call one command and then check the working copy and these
// records.
class TestInterchangeCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    // The state that startup fills and the commands read and change; init() resets it before each
    // test so nothing carries over.
    AppState m_state;
    ScriptedPrompter m_prompter;
    std::unique_ptr<EditHistory> m_history;
    std::unique_ptr<InterchangeCommands> m_commands;
    // Counts calls of the callback given to InterchangeCommands: one successful import makes it 1,
    // while a refused import leaves it at 0.
    int m_shown = 0;
    // Collects each text the change teller passes to its callback, such as "1 channel imported
    // from in.csv".
    QStringList m_told;
    QWidget m_grid;
    // Built in init() before m_commands, which is given *m_teller, so the teller must exist first.
    std::unique_ptr<ChannelChangeTeller> m_teller;

    // Returns the full path the file was opened with, ready for m_prompter.paths; the QFile closes
    // when it leaves scope, so the bytes are on disk before a command reads them.
    QString writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(m_folder->filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to test-only locations, so the AppDataLocation removed in
        // init() and cleanupTestCase() is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The organization and application names form part of the AppDataLocation path, keeping
        // this test's folder apart from other programs and tests.
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_interchangecommands"));
    }

    void init()
    {
        // Clearing app data first keeps files kept by an earlier test from changing this one's
        // results.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        // Each test gets a new temporary program folder; replacing the pointer drops the previous
        // one.
        m_folder = std::make_unique<TempProgramFolder>();
        // Reset before RunStartup so values startup does not set cannot survive from the previous
        // test.
        m_state = AppState{};
        RunStartup(m_state, m_folder->path(), SettingsFileUse::ReadOnly);
        m_prompter = ScriptedPrompter{};
        m_shown = 0;
        m_told.clear();
        m_teller = std::make_unique<ChannelChangeTeller>(m_state.texts, m_grid, [this](const QString& text) { m_told << text; });
        m_history = std::make_unique<EditHistory>(m_state);
        // The commands share m_state and record their changes in m_history, which the merge test
        // undoes as one step.
        m_commands = std::make_unique<InterchangeCommands>(m_state, m_prompter, *m_history, [this] { ++m_shown; }, *m_teller);
    }

    void cleanupTestCase() { QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively(); }

    void importReplacesChannelsAndReportsEachLine()
    {
        const int rowsBefore = m_state.data.working.RowCount();
        m_prompter.paths = {writeFile("in.csv", "Location,Frequency,Name\r\n150,145.500000,NEWCH\r\n151,999,X\r\n")};
        m_commands->ImportCsv();
        const DataCopy& working = m_state.data.working;
        QCOMPARE(working.RowCount(), rowsBefore + 1);
        QCOMPARE(TrimFixedText(working.rows[working.FindRow(150)].Name), QStringLiteral("NEWCH"));
        QCOMPARE(m_shown, 1);
        QCOMPARE(m_prompter.reports.size(), 1);
        QVERIFY(m_prompter.reports[0].summary.startsWith(QStringLiteral("Channels imported: 1. Lines skipped: 1.")));
        QCOMPARE(m_prompter.reports[0].lines.size(), 1);
        QCOMPARE(m_told, QStringList{QStringLiteral("1 channel imported from in.csv")});
        QVERIFY(m_prompter.reports[0].lines[0].startsWith(QStringLiteral("line 3: skipped")));
        // A successful import marks the data as modified for the current band variant.
        QVERIFY(m_state.data.IsModified(m_state.identity.BandVariant));
    }

    void importOfAFileWithoutUseChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");   // part of the warning
        QTest::newRow("no usable line") << "text" << "\"Location\"";
        QTest::newRow("a FIFO, which would wait for a writer") << "fifo" << "in.csv";
        QTest::newRow("over 16 MB") << "large" << "16 MB";
    }

    // Each row gives a file the import must turn down, with exactly one warning, no report,
    // m_shown still 0, and neither the modified flag nor the row count changed.
    void importOfAFileWithoutUseChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const DataCopy before = m_state.data.working;
        const QString path = m_folder->filePath(QStringLiteral("in.csv"));
        if (kind == QLatin1String("fifo")) {
            // mkfifo returns 0 on success; reading a named pipe blocks until a writer appears, so
            // the import has to refuse it without reading.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            writeFile("in.csv", "Name,Frequency\r\nA,145.5\r\n");
            // The header has no Location column, so no line is usable; for "large" QFile::resize
            // pads with zero bytes to 16,777,217 bytes, one more than 16 MB.
            if (kind == QLatin1String("large"))
                QVERIFY(QFile::resize(path, 16 * 1024 * 1024 + 1));
        }
        m_prompter.paths = {path};
        m_commands->ImportCsv();
        QCOMPARE(m_prompter.count(Prompter::Icon::Warning), 1);
        // On failure, every shown text is printed so the missing message can be seen.
        QVERIFY2(m_prompter.texts().join(QLatin1Char('\n')).contains(message), qPrintable(m_prompter.texts().join(QLatin1Char('\n'))));
        QVERIFY(m_prompter.reports.isEmpty());
        QCOMPARE(m_shown, 0);
        QVERIFY(!m_state.data.IsModified(m_state.identity.BandVariant));
        QCOMPARE(m_state.data.working.RowCount(), before.RowCount());
    }

    void exportWritesTheListAndItsLosses()
    {
        const QString path = m_folder->filePath(QStringLiteral("out.csv"));
        m_prompter.paths = {path};
        m_commands->ExportCsv();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exported file opens with its header line, whose first columns are Location, Name and
        // Frequency.
        QVERIFY(file.readLine().startsWith("Location,Name,Frequency,"));
        // The template's channels step Auto, which the layout has no value for.
        QCOMPARE(m_prompter.reports.size(), 1);
        QVERIFY(m_prompter.reports[0].lines.filter(QStringLiteral("Step Auto")).size() > 0);
        // The one dialog shown was a save dialog.
        QVERIFY(m_prompter.dialogs[0].save);
    }

    // The preview's choice is carried out as one step of the history, which takes it back whole;
    // a cancelled preview changes nothing.
    void importMergesAsChosenInOneStep()
    {
        const DataCopy before = m_state.data.working;
        // The chooser's answer; traced through the checks below, the two incoming channels land at
        // 150 and 151, and 151 is in bank 4.
        std::optional<MergeOptions> choice = MergeOptions{MergeMode::Free, 150, false, {BankChoice::One, 4}};
        // Both start opposite to what is expected, so the checks prove the chooser ran and set
        // them.
        bool offeredSourceBanks = true;
        BankChoice::Kind startBanks = BankChoice::None;
        std::vector<CsvNoteGroup> shown;
        m_commands->setMergeChooser([&](const QString& name, const std::vector<IncomingChannel>& incoming, const DataCopy&,
                                        bool hasBanks, BankChoice start, const std::vector<CsvNoteGroup>& onTheWay) {
            offeredSourceBanks = hasBanks;
            startBanks = start.kind;
            shown = onTheWay;
            // The choice is returned only for exactly two channels from in.csv; anything else
            // returns nullopt, which acts as a cancel and fails the later checks.
            return incoming.size() == 2 && name == QLatin1String("in.csv") ? choice : std::nullopt;
        });
        // A spreadsheet's blank row between them is no skipped line.
        const QString csv = writeFile("in.csv", "Location,Frequency,Name\r\n1,146.520000,Z\xC3\xBCrich\r\n,,\r\n3,147.000000,TWO\r\n");
        m_prompter.paths = {csv};
        m_commands->ImportCsv();
        // With no Banks column the file has no banks to offer, and the choice starts on Target.
        QVERIFY(!offeredSourceBanks);
        QCOMPARE(startBanks, BankChoice::Target);
        // The preview was shown what changes on the way.
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].kind, CsvNoteKind::Name);
        QCOMPARE(shown[0].lines, QStringList{QStringLiteral("line 2: name \"Z\u00FCrich\" becomes \"Zurich\"")});
        const DataCopy& working = m_state.data.working;
        QCOMPARE(TrimFixedText(working.rows[working.FindRow(150)].Name), QStringLiteral("Zurich"));
        QCOMPARE(TrimFixedText(working.rows[working.FindRow(151)].Name), QStringLiteral("TWO"));
        QVERIFY(working.rows[working.FindRow(1)] == before.rows[before.FindRow(1)]);
        QCOMPARE(BankListText(working.header.Banks, 151), QStringLiteral("4"));
        QCOMPARE(m_prompter.reports.size(), 1);
        QCOMPARE(m_prompter.reports[0].lines, QStringList{QStringLiteral("line 2 \u2192 channel 150: name \"Z\u00FCrich\" becomes \"Zurich\"")});
        // One undo restores the whole copy and leaves nothing more to undo, so the merge was a
        // single history step.
        m_history->undo();
        QVERIFY(SameCopy(m_state.data.working, before));
        QVERIFY(!m_history->canUndo());

        // With no choice the chooser returns nullopt, as a cancelled preview does; the report
        // count stays at 1 because nothing new is reported.
        choice.reset();
        m_prompter.paths = {csv};
        m_commands->ImportCsv();
        QVERIFY(SameCopy(m_state.data.working, before));
        QCOMPARE(m_prompter.reports.size(), 1);
    }

    // A CSV file with a Banks column offers its banks and the choice starts on them; without a
    // chooser they are taken.
    void importStartsOnTheBanksOfABanksColumn()
    {
        // The Banks value "3 5" is space-separated; once imported, the banks read back as "3,5".
        const QString csv = writeFile("banks.csv", "Location,Frequency,Name,Banks\r\n150,146.520000,ONE,3 5\r\n");
        BankChoice::Kind startBanks = BankChoice::None;
        m_commands->setMergeChooser([&](const QString&, const std::vector<IncomingChannel>&, const DataCopy&, bool hasBanks, BankChoice start,
                                        const std::vector<CsvNoteGroup>&) {
            // The start is recorded only when banks are offered, and the empty optional cancels
            // this first import.
            startBanks = hasBanks ? start.kind : BankChoice::None;
            return std::optional<MergeOptions>{};
        });
        m_prompter.paths = {csv};
        m_commands->ImportCsv();
        QCOMPARE(startBanks, BankChoice::Source);

        // Without a chooser the import goes ahead and keeps the file's own banks for channel 150.
        m_commands->setMergeChooser({});
        m_prompter.paths = {csv};
        m_commands->ImportCsv();
        QCOMPARE(BankListText(m_state.data.working.header.Banks, 150), QStringLiteral("3,5"));
    }

    // Channels of another data file come with their banks when asked; too few free places are
    // refused with a message and change nothing.
    void importChannelsFromAnotherFile()
    {
        // A one-channel data set: channel 7 in bank 9, written out as a data file to import from.
        DataCopy other;
        other.header.ModelCode = PadFixedText(kSupportedModel, kModelCodeWidth);
        other.AppendRow(ChannelRow(7, 146.52), 146.52);
        AddToBank(other.header.Banks, 7, 9);
        const QString path = m_folder->filePath(QStringLiteral("other.dat"));
        QVERIFY(WriteDataFile(path, other));
        // With Source banks the channel arrives at 200 still in bank 9, as the next check shows.
        MergeOptions choice{MergeMode::Free, 200, false, {BankChoice::Source, 0}};
        m_commands->setMergeChooser([&](const QString&, const std::vector<IncomingChannel>&, const DataCopy&, bool, BankChoice,
                                        const std::vector<CsvNoteGroup>&) { return choice; });
        m_prompter.paths = {path};
        m_commands->ImportChannelsFromFile();
        QCOMPARE(BankListText(m_state.data.working.header.Banks, 200), QStringLiteral("9"));
        QCOMPARE(m_prompter.reports.size(), 1);
        QCOMPARE(m_prompter.reports[0].summary, QStringLiteral("Channels merged: 1 (0 replaced)."));

        // The same file and choice a second time is refused with one warning naming a missing
        // place, and the copy stays as it was.
        const DataCopy before = m_state.data.working;
        m_prompter.paths = {path};
        m_commands->ImportChannelsFromFile();
        QCOMPARE(m_prompter.count(Prompter::Icon::Warning), 1);
        QVERIFY2(m_prompter.texts().last().contains(QStringLiteral("1 places are missing")), qPrintable(m_prompter.texts().last()));
        QVERIFY(SameCopy(m_state.data.working, before));
    }

    void exportWithTheBanksBoxTicked()
    {
        const QString path = m_folder->filePath(QStringLiteral("banks.csv"));
        m_prompter.paths = {path};
        // Ticks the save dialog's option box; its caption comes from the state's language texts.
        m_prompter.optionChecks = {true};
        m_commands->ExportCsv();
        QCOMPARE(m_prompter.dialogs[0].option, m_state.texts.LanguageText(5878));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // With the box ticked, the header ends with a Banks column after DVCODE.
        QVERIFY(file.readLine().endsWith(",DVCODE,Banks\r\n"));
    }

    void exportNamedWithoutExtensionGetsCsv()
    {
        // A name without an extension gets ".csv" added, and no file named "out" is made.
        m_prompter.paths = {m_folder->filePath(QStringLiteral("out"))};
        m_commands->ExportCsv();
        QVERIFY(QFileInfo::exists(m_folder->filePath(QStringLiteral("out.csv"))));
        QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("out"))));

        // Typed again, the file with the added extension is asked about; Cancel leaves it whole.
        const QString existing = writeFile("out.csv", "kept");
        m_prompter.paths = {m_folder->filePath(QStringLiteral("out"))};
        // Cancel answers the question about overwriting out.csv, so its "kept" contents survive.
        m_prompter.answers = {Answer::Cancel};
        m_commands->ExportCsv();
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    // Another data file holds the new data set; the working copy lacks one of its channels and has
    // one of its own. No question, then the list, whose lines say on which side a channel is only.
    void compareWithFileSaysWhereAChannelIsOnly()
    {
        DataCopy& working = m_state.data.working;
        // The other file holds the working copy as it was before the two edits below.
        const QString other = writeFile("club.dat", DataFileBytes(working));
        // Removing the first channel and adding 150 at 145.55 gives each side one channel the
        // other lacks.
        const int gone = working.rows[0].ChNum;
        working.RemoveRow(gone);
        working.AppendRow(ChannelRow(150, 145.55), 145.55);   // not the same on the air as the one removed
        const DataCopy edited = working;
        m_prompter.paths = {other};
        m_commands->CompareWithFile();
        // The compare asks no question before showing its list.
        QVERIFY(m_prompter.asked.isEmpty());
        QCOMPARE(m_prompter.reports.size(), 1);
        const QStringList& lines = m_prompter.reports[0].lines;
        QVERIFY2(lines.contains(QStringLiteral("%1 only in club.dat").arg(gone)), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(QStringLiteral("150 only in the working copy")), qPrintable(lines.join('\n')));
        QVERIFY(m_prompter.reports[0].summary.contains(QStringLiteral("club.dat")));
        // Comparing leaves the working rows exactly as edited.
        QVERIFY(working.rows == edited.rows);
    }

    void compareWithAFileThatCannotBeUsedSaysSo()
    {
        // Bytes that do not form a data set, so the compare can only report an error.
        m_prompter.paths = {writeFile("broken.dat", QByteArray("QN-80K not a data set"))};
        const DataCopy before = m_state.data.working;
        m_commands->CompareWithFile();
        QCOMPARE(m_prompter.texts().size(), 1);
        // The single message's first line, split at CRLF, is the built-in file error text, and no
        // report follows.
        QCOMPARE(m_prompter.texts().first().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
        QVERIFY(m_prompter.reports.isEmpty());
        QVERIFY(m_state.data.working.rows == before.rows);
    }
};

QTEST_MAIN(TestInterchangeCommands)
#include "tst_interchangecommands.moc"
