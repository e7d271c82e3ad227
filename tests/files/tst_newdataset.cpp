/*
 * Exercises NewDataSet, which replaces the working data set of an AppState with a fresh one, along
 * with the file name and the P-key defaults. If the program folder has no readable init template,
 * it takes the built-in default rows; otherwise it takes the template's rows, banks and options.
 * ProgramFolderFixture gives each test its own temporary program folder, so the template's
 * presence is under the test's control. Every variant must leave the set unmodified and untitled
 * as "new.dat". A last test checks the factory template shipped in the source tree.
 */
#include "files/NewDataSet.h"
#include "files/DataFile.h"
#include "interchange/DataSetJson.h"
#include "support/TestChannels.h"
#include "values/Bands.h"
#include "values/Frequency.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;

namespace {

// A program folder of its own, with or without an init template.
struct ProgramFolderFixture {
    // The temporary folder is removed when the fixture is destroyed, so state.paths is only valid
    // while the fixture lives.
    QTemporaryDir dir;
    AppState state;

    // The language and Init subfolders are created before ProgramPaths::In is pointed at the
    // folder.
    ProgramFolderFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("language"));
        QDir(dir.path()).mkpath(QStringLiteral("Init"));
        state.paths = ProgramPaths::In(dir.path());
    }
    // This is where NewDataSet looks for a template. Tests write a file here, or leave it absent,
    // to choose the branch.
    QString templatePath() const { return state.paths.TemplatePath(kSupportedModel, 0); }
};

// A template of another model holding 50 memory channels, VFO-A-V and P2, a bank and a setting.
DataCopy FiftyChannelTemplate()
{
    DataCopy copy;
    // The model code is padded to eight characters. NewDataSet must not keep it (the template test
    // expects "QN-80K  ").
    copy.header.ModelCode = QStringLiteral("QN-62B  ");
    // Channels 1 to 50, from 440.025 to 441.25 MHz in 0.025 steps, each transmitting on its
    // receive frequency.
    for (int n = 1; n <= 50; ++n)
        copy.AppendRow(ChannelRow(n, 440.0 + n * 0.025), 440.0 + n * 0.025);
    copy.AppendRow(ChannelRow(221, 146.0), 146.0);
    copy.AppendRow(ChannelRow(230, 145.0), 145.0);
    // A bank entry and the beep option let the test see that the template's header settings come
    // through.
    copy.header.Banks[0][0] = 3;
    copy.header.Options.Beep = 1;
    return copy;
}

} // namespace

class TestNewDataSet : public QObject {
    Q_OBJECT
private slots:
    void withoutTemplateGivesTheDefaultRows()
    {
        ProgramFolderFixture folder;
        AppState& state = folder.state;
        // The old file name, beep option and bank entry are set first so that the test shows
        // NewDataSet resets each of them.
        state.file = {QStringLiteral("/data/old.dat"), false};
        state.data.working.header.Options.Beep = 1;
        state.data.working.header.Banks[2][0] = 5;

        NewDataSet(state);

        const DataCopy& working = state.data.working;
        const auto defaults = DefaultRows();
        // Without a template there are 13 default rows. Each slot's FreTx equals that row's FreRx,
        // so none starts out split.
        QCOMPARE(working.RowCount(), 13);
        for (int slot = 0; slot < 13; ++slot) {
            QCOMPARE(working.rows[slot], defaults[slot]);
            QCOMPARE(working.FreTx[slot], defaults[slot].FreRx);
        }
        QCOMPARE(working.rows[0].ChNum, int16_t(1));
        QCOMPARE(working.rows[0].FreRx, 430.0);
        QCOMPARE(working.rows[0].Scan, int16_t(1));
        // The last default row is channel 232, with scan off, unlike channel 1.
        QCOMPARE(working.rows[12].ChNum, int16_t(232));
        QCOMPARE(working.rows[12].Scan, int16_t(0));
        QCOMPARE(working.header.Options, OptionSettings{});
        QCOMPARE(working.header.Banks, BankTable{});
        QVERIFY(!state.data.IsModified(state.identity.BandVariant));
        QCOMPARE(state.file.CurrentFileName, QStringLiteral("new.dat"));
        QVERIFY(state.file.IsUntitled);
        // Without a template the P keys fall back on the built-in P rows.
        QCOMPARE(state.PChannelDefaults[1].ChNum, int16_t(230));
        QCOMPARE(state.PChannelDefaults[1].FreRx, 144.0);
    }

    void templateReplacesTheDefaults()
    {
        ProgramFolderFixture folder;
        const DataCopy templateCopy = FiftyChannelTemplate();
        QVERIFY(WriteDataFile(folder.templatePath(), templateCopy));
        AppState& state = folder.state;

        NewDataSet(state);

        const DataCopy& working = state.data.working;
        // 52 rows: the template's 50 memory channels plus rows 221 and 230, kept in the order they
        // were appended.
        QCOMPARE(working.RowCount(), 52);
        for (int slot = 0; slot < 52; ++slot)
            QCOMPARE(working.rows[slot], templateCopy.rows[slot]);
        QCOMPARE(working.rows[50].ChNum, int16_t(221));
        QCOMPARE(working.header.Options, templateCopy.header.Options);
        QCOMPARE(working.header.Banks, templateCopy.header.Banks);
        // The model code becomes this program's model's, not the template's.
        QCOMPARE(working.header.ModelCode, QStringLiteral("QN-80K  "));
        QVERIFY(!state.data.IsModified(state.identity.BandVariant));
        QCOMPARE(state.PChannelDefaults[1].FreRx, 145.0);
        // The P-key defaults come from the template only where it has a P row. Index 1 takes the
        // template's 145.0 from row 230.
        QCOMPARE(state.PChannelDefaults[0].FreRx, 430.0);   // no P1 row: the built-in one stays
    }

    void unreadableTemplateGivesTheDefaultsWithDefaultSettings()
    {
        ProgramFolderFixture folder;
        QFile file(folder.templatePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a data file");
        file.close();
        AppState& state = folder.state;
        // This Reserved value is set before the reset. The expected result below keeps it while
        // every other option takes DefaultOptions.
        state.data.working.header.Options.Reserved[3] = 9;

        NewDataSet(state);

        QCOMPARE(state.data.working.RowCount(), 13);
        OptionSettings expected = DefaultOptions(OptionSettings{});
        expected.Reserved[3] = 9;
        QCOMPARE(state.data.working.header.Options, expected);
        // Two of the defaults are pinned by value, so a change to DefaultOptions shows up here.
        QCOMPARE(expected.Wfm, int16_t(1));
        QCOMPARE(expected.P2Menu, int16_t(29));
        QVERIFY(!state.data.IsModified(state.identity.BandVariant));
    }

    // The shipped factory data set: every special row present and every frequency one the
    // radio can tune.
    void shippedTemplateIsUsable()
    {
        // ZW7J_SOURCE_DIR is a compile-time definition, so this reads the template as it sits in
        // the source tree, not an installed copy.
        const DataFileRead read = ReadInitTemplate(QStringLiteral(ZW7J_SOURCE_DIR "/resources/Init/QN-80K_0.dat"));
        QVERIFY(read.copy);
        const DataCopy& copy = *read.copy;
        // Every channel number from kFirstVfoChannel to kMaxChannels must have a row.
        for (int number = kFirstVfoChannel; number <= kMaxChannels; ++number)
            QVERIFY2(copy.RowExists(number), qPrintable(QString::number(number)));
        QVERIFY(copy.CountMemoryChannels() > 0);
        const BandLimits limits;
        for (int slot = 0; slot < copy.RowCount(); ++slot) {
            const ChannelRecord& row = copy.rows[slot];
            const std::optional<int> fixedBand = FixedBandOfChannel(row.ChNum);
            // A channel tied to a fixed band by its number is checked against that band. Any other
            // row's band comes from its frequency.
            const std::optional<int> band = fixedBand ? fixedBand : BandIndexOf(row.FreRx, limits);
            QVERIFY(band && InBand(row.FreRx, *band, limits));
            // Snapping to the band's grid must leave the frequency as it is, i.e. it already lies
            // on a step.
            QCOMPARE(SnapToGrid(row.FreRx, *band, limits), row.FreRx);
            QVERIFY(row.Power >= 0 && row.Power <= 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestNewDataSet)
#include "tst_newdataset.moc"
