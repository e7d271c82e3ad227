// The check before a write: every kind of finding on a small planted fault in New's data set,
// the values that must pass, and what the window and the command line take from a finding.

#include "check/DataSetCheck.h"
#include "check/FindingPlace.h"
#include "check/FindingsModel.h"
#include "check/FindingsOutput.h"
#include "core/ChannelFieldRules.h"
#include "files/NewDataSet.h"
#include "support/OnTheAirPairs.h"
#include "support/TestChannels.h"
#include "values/ChannelName.h"
#include "values/OptionLists.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace zw7j;

using Plant = std::function<void(DataCopy&)>;
// Registers the planting function type, so data rows can carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(Plant)

namespace {

// The data set New builds from the shipped init template.
const AppState& NewState()
{
    // Built once by the first call and shared by every test. Tests copy its working data and never
    // change it. ProgramPaths points at the build directory, so NewDataSet finds the init template
    // there.
    static const AppState state = [] {
        AppState s;
        s.paths = ProgramPaths::In(QStringLiteral(ZW7J_BIN_DIR));
        NewDataSet(s);
        return s;
    }();
    return state;
}

ChannelRecord& Row(DataCopy& copy, int chNum)
{
    // A negative slot means the channel has no row yet. The row is then appended with 430.0 MHz
    // for both receive and transmit, and it is the last row.
    const int slot = copy.FindRow(chNum);
    if (slot < 0) {
        copy.AppendRow(ChannelRow(chNum, 430.0), 430.0);
        return copy.rows[copy.RowCount() - 1];
    }
    return copy.rows[slot];
}

double& FreTx(DataCopy& copy, int chNum)
{
    // Transmit frequencies are kept in a list of their own beside the rows, at the same slot. The
    // row is therefore made first, and its slot is looked up again.
    Row(copy, chNum);
    return copy.FreTx[copy.FindRow(chNum)];
}

// A memory or limit channel on `rx`, simplex, transmitting on `rx` too.
void AddChannel(DataCopy& copy, int chNum, double rx)
{
    Row(copy, chNum).FreRx = rx;
    FreTx(copy, chNum) = rx;
}

// A squelch type with every tone and code Off.
void SetSquelch(ChannelRecord& row, int16_t type)
{
    row.SQLType = type;
    row.EnCTCSS = row.DeCTCSS = row.EnCDCSS = row.DeCDCSS = 0;
}

// What the check finds in the planted copy that it does not find in New's data set.
QList<Finding> NewFindings(const Plant& plant)
{
    // Works on a copy, so NewState stays as New built it for the other data rows.
    DataCopy copy = NewState().data.working;
    const QList<Finding> before = CheckDataSet(copy, NewState().identity.limits);
    plant(copy);
    QList<Finding> added = CheckDataSet(copy, NewState().identity.limits);
    // Drops every finding that New's data set already gives, so only what the plant caused
    // remains. This relies on equal findings comparing equal before and after.
    added.removeIf([&before](const Finding& f) { return before.contains(f); });
    return added;
}

QString Describe(const QList<Finding>& findings)
{
    // Joins one FindingLine per finding with newlines; the result is used as the text of a failed
    // check.
    QStringList lines;
    for (const Finding& finding : findings)
        lines << FindingLine(finding);
    return lines.join(QLatin1Char('\n'));
}

// The severity columns hold plain ints, so the enum values are converted once here.
constexpr int kError = int(Severity::Error);
constexpr int kWarning = int(Severity::Warning);

} // namespace

class TestDataSetCheck : public QObject {
    Q_OBJECT

private slots:
    void newDataSetHasNoError()
    {
        const QList<Finding> findings = CheckDataSet(NewState().data.working, NewState().identity.limits);
        // Only errors count. New's data set may carry warnings, which is why NewFindings subtracts
        // its findings before comparing.
        QVERIFY2(CountFindings(findings).errors == 0, qPrintable(Describe(findings)));
        // Guards against a data set passing only because it holds no rows to check.
        QVERIFY(NewState().data.working.RowCount() > 0);
    }

    void eachPlantedFaultIsFound_data()
    {
        // Each row names a plant and the one finding it must cause: severity, channel (kNoChannel
        // for settings), field (empty for a whole channel) and a text the message must contain.
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<int>("severity");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("named");   // the value, as the message names it

        // Converts the narrow literals in one place, so each row below stays a single call.
        const auto row = [](const char* name, Plant plant, int severity, int channel, const char* field, const char* named) {
            QTest::newRow(name) << plant << severity << channel << QString::fromLatin1(field) << QString::fromLatin1(named);
        };
        // Coded channel fields outside their lists.
        row("power", [](DataCopy& c) { Row(c, 1).Power = 3; }, kError, 1, "Power", "Power 3");
        row("encode tone", [](DataCopy& c) { Row(c, 1).EnCTCSS = 51; }, kError, 1, "EnCTCSS", "51");
        row("decode tone", [](DataCopy& c) { Row(c, 1).DeCTCSS = -1; }, kError, 1, "DeCTCSS", "-1");
        row("encode code", [](DataCopy& c) { Row(c, 1).EnCDCSS = 105; }, kError, 1, "EnCDCSS", "105");
        row("decode code", [](DataCopy& c) { Row(c, 224).DeCDCSS = 300; }, kError, 224, "DeCDCSS", "300");
        row("step", [](DataCopy& c) { Row(c, 1).Step = 10; }, kError, 1, "Step", "10");
        row("shift direction", [](DataCopy& c) { Row(c, 1).DUP = 3; }, kError, 1, "DUP", "3");
        row("offset mode", [](DataCopy& c) { Row(c, 1).OffsetMode = 2; }, kError, 1, "OffsetMode", "2");
        row("bandwidth", [](DataCopy& c) { Row(c, 1).WN = 2; }, kError, 1, "WN", "2");
        row("squelch type", [](DataCopy& c) { Row(c, 1).SQLType = 7; }, kError, 1, "SQLType", "7");
        row("scan", [](DataCopy& c) { Row(c, 1).Scan = 2; }, kError, 1, "Scan", "2");
        // Function settings outside their lists.
        row("option", [](DataCopy& c) { c.header.Options.Beep = 3; }, kError, kNoChannel, "Beep", "Beep 3");
        row("option flag", [](DataCopy& c) { c.header.Options.Vox = 2; }, kError, kNoChannel, "Vox", "Vox 2");
        // PChannel[0] is reported as P1Channel. 220 is one past the last position of
        // KeyChannelList, whose 220 entries run from 0 to 219.
        row("key channel", [](DataCopy& c) { c.header.Options.PChannel[0] = 220; }, kError, kNoChannel, "P1Channel", "220");
        // VfoScanFullList has 15 entries at positions 0 to 14, so 15 is the first value outside
        // it.
        row("VFO scan value", [](DataCopy& c) { c.header.Options.VfoScan = 15; }, kError, kNoChannel, "VfoScan", "15");
        // DtmfDelayList has five entries, so 5 is one past its last position.
        row("DTMF delay", [](DataCopy& c) { c.header.Options.DtmfDelay = 5; }, kError, kNoChannel, "DtmfDelay", "5");
        // Receive frequencies outside the bands the row may hold.
        row("rx in no band", [](DataCopy& c) { AddChannel(c, 1, 300.0); }, kError, 1, "FreRx", "300.00000");
        // Row 221 is a VFO row, labelled VFO-A-V in summaryAndOutputs. 430.0 MHz lies outside its
        // band, although a memory channel may hold it.
        row("rx outside the VFO's band", [](DataCopy& c) { Row(c, 221).FreRx = 430.0; }, kError, 221, "FreRx", "430.00000");
        // NaN has no number to print, so the message is matched on its wording instead.
        row("rx NaN", [](DataCopy& c) { AddChannel(c, 1, qQNaN()); }, kError, 1, "FreRx", "Receive frequency");
        // Transmit frequencies of channels 1-220.
        row("tx given in no band", [](DataCopy& c) { FreTx(c, 1) = 200.0; }, kError, 1, "FreTx", "200.00000");
        // 100.0 MHz lies in the broadcast band, which a memory channel may receive (see
        // soundValuesPass) but is reported here as a transmit frequency.
        row("tx given in broadcast band", [](DataCopy& c) { FreTx(c, 1) = 100.0; }, kError, 1, "FreTx", "100.00000");
        // DUP 0 adds the offset: 478.0 + 5.0 = 483.0 MHz, which is above UHF. The finding goes to
        // the Offset field and names the resulting frequency.
        row("tx plus offset above UHF", [](DataCopy& c) {
            AddChannel(c, 1, 478.0);
            Row(c, 1).DUP = 0;
            Row(c, 1).Offset = 5.0;
        }, kError, 1, "Offset", "483.00000");
        // DUP 1 subtracts the offset: 140.0 − 35.0 = 105.0 MHz, which lies in the broadcast band.
        row("tx minus offset in broadcast band", [](DataCopy& c) {
            AddChannel(c, 12, 140.0);
            Row(c, 12).DUP = 1;
            Row(c, 12).Offset = 35.0;
        }, kError, 12, "Offset", "105.00000");
        // Channels 205 and 206 are the limits of a scan range. A 50.0 MHz transmit frequency on
        // the limit 205 is an error on that channel.
        row("tx of a scan limit", [](DataCopy& c) {
            AddChannel(c, 205, 145.0);
            AddChannel(c, 206, 146.0);
            FreTx(c, 205) = 50.0;
        }, kError, 205, "FreTx", "50.00000");
        // Texts.
        row("name character", [](DataCopy& c) { Row(c, 1).Name = QStringLiteral("AB#D    "); }, kError, 1, "Name", "\"#\"");
        // The line break is printed as \x0a so the message stays on one line, and its character
        // code is named as well.
        row("name with a line break, quoted on one line", [](DataCopy& c) { Row(c, 1).Name = QStringLiteral("A\nB     "); },
            kError, 1, "Name", "\"A\\x0aB\" holds the character code 10");
        // A name holds six characters, so the message quotes the first six of the eight letters.
        row("name too long", [](DataCopy& c) { Row(c, 1).Name = QStringLiteral("ABCDEFGH"); }, kError, 1, "Name", "\"ABCDEF\"");
        row("CW ID small letter", [](DataCopy& c) { c.header.Options.CwId = QStringLiteral("ab1   "); }, kError, kNoChannel, "CwId", "\"a\"");
        // A blank inside the CW ID is an error, while the trailing blanks are padding.
        row("CW ID inner blank", [](DataCopy& c) { c.header.Options.CwId = QStringLiteral("A B   "); }, kError, kNoChannel, "CwId", "a blank");
        row("password letter", [](DataCopy& c) { c.header.Options.Password = QStringLiteral("12a4"); }, kError, kNoChannel, "Password", "\"a\"");
        // DtmfMemories[2] is reported as DTMF memory 3, counting from 1.
        row("DTMF character", [](DataCopy& c) { c.header.Options.DtmfMemories[2] = QStringLiteral("12E"); }, kError, kNoChannel, "DtmfMemories", "DTMF memory 3");
        // A pad '-' followed by a further digit is an error. Trailing pads alone pass, as the
        // read-back row in soundValuesPass shows.
        row("DTMF pad before a digit", [](DataCopy& c) { c.header.Options.DtmfMemories[0] = QStringLiteral("1-2"); }, kError, kNoChannel, "DtmfMemories", "\"1-2\"");
        row("DTMF pad inside and at the end", [](DataCopy& c) { c.header.Options.DtmfMemories[0] = QStringLiteral("1-2-"); }, kError, kNoChannel, "DtmfMemories", "\"1-2-\"");
        // 17 characters, one more than the 16 a DTMF memory holds.
        row("DTMF too long", [](DataCopy& c) { c.header.Options.DtmfMemories[8] = QStringLiteral("12345678901234567"); }, kError, kNoChannel, "DtmfMemories", "16 characters");
        // What the image cannot carry.
        row("offset off 25 kHz", [](DataCopy& c) { Row(c, 1).Offset = 0.61; }, kError, 1, "Offset", "0.61");
        row("offset too large", [](DataCopy& c) { Row(c, 1).Offset = 2000.0; }, kError, 1, "Offset", "2000");
        // 65536 steps of 0.025 MHz give 1638.4 MHz. That is one step past 65535, the count that
        // soundValuesPass accepts as the largest.
        row("offset one step above the largest", [](DataCopy& c) { Row(c, 1).Offset = 65536 * 0.025; }, kError, 1, "Offset", "1638.4");
        // Appending channel 1 a second time puts two rows on one channel number.
        row("channel twice", [](DataCopy& c) { c.AppendRow(ChannelRow(1, 430.0), 430.0); }, kError, 1, "ChNum", "more than one row");
        // Channel 300 has no place of its own, so the finding carries kNoChannel.
        row("channel number out of range", [](DataCopy& c) { c.AppendRow(ChannelRow(300, 430.0), 430.0); }, kError, kNoChannel, "ChNum", "300");
        row("not in use", [](DataCopy& c) { Row(c, 1).InUse = 0; }, kError, 1, "InUse", "InUse 0");
        // Banks[2] is reported as Bank 3, counting from 1, and 225 is above the 220 channels a
        // bank entry may name.
        row("bank entry above 220", [](DataCopy& c) { c.header.Banks[2][0] = 225; }, kError, kNoChannel, "Banks", "Bank 3 holds 225");

        // Warnings.
        row("rx off grid", [](DataCopy& c) { AddChannel(c, 1, 145.12345); }, kWarning, 1, "FreRx", "145.12000");
        // Channel 223 receives broadcast FM; 95.05 is off that band's grid, and the message names
        // 95.00000.
        row("FM rx off grid", [](DataCopy& c) { Row(c, 223).FreRx = 95.05; }, kWarning, 223, "FreRx", "95.00000");
        row("tx given off grid", [](DataCopy& c) {
            AddChannel(c, 1, 145.0);
            FreTx(c, 1) = 145.123;
        }, kWarning, 1, "FreTx", "145.12300");
        // The row receives in VHF but transmits in UHF. This is only a warning, unlike a transmit
        // frequency that lies in no band.
        row("split channel transmitting in another band", [](DataCopy& c) {
            AddChannel(c, 1, 145.61);
            FreTx(c, 1) = 446.005;
        }, kWarning, 1, "FreTx", "446.00500 MHz lies in UHF");
        // Channel 15 is added before 12, yet the warning still goes to 15 and names 12. The order
        // in which rows are added does not decide which channel is warned.
        row("same channel twice", [](DataCopy& c) {
            AddChannel(c, 15, 146.52);
            AddChannel(c, 12, 146.52);
        }, kWarning, 15, "FreRx", "channel 12");
        // The bank entry names channel 50, which New's data set leaves unused, and the warning
        // points at channel 50.
        row("bank names a channel not in use", [](DataCopy& c) { c.header.Banks[0][4] = 50; }, kWarning, 50, "Banks", "Bank 1 holds channel 50");
        row("bank holds a channel twice", [](DataCopy& c) {
            c.header.Banks[1][0] = 1;
            c.header.Banks[1][7] = 1;
        }, kWarning, 1, "Banks", "twice");
        // PChannel[1] holds a 0-based position, so 49 is channel 50. The check applies only when
        // P2Mode is kKeyModeChannel; see the menu-mode row in soundValuesPass.
        row("key names a channel not in use", [](DataCopy& c) {
            c.header.Options.P2Mode = kKeyModeChannel;
            c.header.Options.PChannel[1] = 49;
        }, kWarning, kNoChannel, "P2Channel", "channel 50");
        // Channel 205 is a lower limit whose upper limit U3 is missing. The field is empty because
        // the whole channel is at fault.
        row("scan range with its lower limit only", [](DataCopy& c) { AddChannel(c, 205, 145.0); }, kWarning, 205, "", "U3");
        // Channel 220 is an upper limit whose lower limit L10 is missing.
        row("scan range with its upper limit only", [](DataCopy& c) { AddChannel(c, 220, 145.0); }, kWarning, 220, "", "L10");
        // The lower limit lies above the upper one, and the message names the lower limit's
        // 146.00000.
        row("scan range upside down", [](DataCopy& c) {
            AddChannel(c, 205, 146.0);
            AddChannel(c, 206, 145.0);
        }, kWarning, 205, "FreRx", "146.00000");
        row("scan range with equal limits", [](DataCopy& c) {
            AddChannel(c, 205, 145.0);
            AddChannel(c, 206, 145.0);
        }, kWarning, 205, "FreRx", "145.00000");
        // VfoScan 7 is PMS -3 (4 + 3), the range of channels 205 and 206, and its upper limit is
        // absent here.
        row("VFO scan on an incomplete range", [](DataCopy& c) {
            AddChannel(c, 205, 145.0);
            c.header.Options.VfoScan = 7;
        }, kWarning, kNoChannel, "VfoScan", "PMS -3");
        // SetSquelch leaves every tone and code at 0, so each squelch type that needs a tone or
        // code is warned of by name.
        row("R-Tone without tones", [](DataCopy& c) { SetSquelch(Row(c, 1), 1); }, kWarning, 1, "SQLType", "R-Tone");
        row("TSQL without tones", [](DataCopy& c) { SetSquelch(Row(c, 1), 3); }, kWarning, 1, "SQLType", "TSQL");
        row("REV TN without tones", [](DataCopy& c) { SetSquelch(Row(c, 229), 4); }, kWarning, 229, "SQLType", "REV TN");
        row("DCS without codes", [](DataCopy& c) { SetSquelch(Row(c, 1), 5); }, kWarning, 1, "SQLType", "DCS codes");
    }

    void eachPlantedFaultIsFound()
    {
        QFETCH(Plant, plant);
        QFETCH(int, severity);
        QFETCH(int, channel);
        QFETCH(QString, field);
        QFETCH(QString, named);
        const QList<Finding> found = NewFindings(plant);
        // The plant passes only if a single finding matches severity, channel, field and message
        // text all at once.
        const bool reported = std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            return int(f.severity) == severity && f.channel == channel && f.field == field && f.message.contains(named);
        });
        QVERIFY2(reported, qPrintable(Describe(found)));
    }

    // Values the radio takes as they are: nothing is found.
    void soundValuesPass_data()
    {
        QTest::addColumn<Plant>("plant");
        // A memory channel may receive broadcast FM without any finding.
        QTest::newRow("broadcast memory channel") << Plant([](DataCopy& c) { AddChannel(c, 7, 98.0); });
        // 145.0125 MHz lies on the 12.5 kHz grid, so it gets no off-grid warning.
        QTest::newRow("12.5 kHz grid") << Plant([](DataCopy& c) { AddChannel(c, 1, 145.0125); });
        QTest::newRow("repeater offset inside VHF") << Plant([](DataCopy& c) {
            AddChannel(c, 1, 145.6);
            Row(c, 1).DUP = 1;
            Row(c, 1).Offset = 0.6;
        });
        // 24 × 0.025 carries the rounding of the floating-point product, and it must still count
        // as 24 whole steps.
        QTest::newRow("offset as read back from the radio") << Plant([](DataCopy& c) { Row(c, 1).Offset = 24 * 0.025; });
        // 65535 steps, which is 1638.375 MHz, is the largest offset the image holds.
        QTest::newRow("largest offset the image carries") << Plant([](DataCopy& c) { Row(c, 1).Offset = 65535 * 0.025; });
        QTest::newRow("split channel") << Plant([](DataCopy& c) {
            AddChannel(c, 1, 145.0);
            FreTx(c, 1) = 146.5;
        });
        // Trailing pads pass, even in a memory that holds nothing but pads.
        QTest::newRow("DTMF padding read back") << Plant([](DataCopy& c) {
            c.header.Options.DtmfMemories[0] = QStringLiteral("12*#------------");
            c.header.Options.DtmfMemories[1] = QStringLiteral("----------------");
        });
        QTest::newRow("six-character name") << Plant([](DataCopy& c) { Row(c, 1).Name = StoreName(QStringLiteral("Rpt-1/")); });
        // Digits only in the password, and capitals and digits in the CW ID, pass.
        QTest::newRow("password and CW ID") << Plant([](DataCopy& c) {
            c.header.Options.Password = QStringLiteral("0815");
            c.header.Options.CwId = QStringLiteral("DL1ABC");
        });
        // Both limits of range 3 exist, so VfoScan 7 (PMS -3) gives no warning.
        QTest::newRow("complete scan range in VFO scan") << Plant([](DataCopy& c) {
            AddChannel(c, 205, 145.0);
            AddChannel(c, 206, 146.0);
            c.header.Options.VfoScan = 7;
        });
        // Channel 15 sends a tone that 12 does not, so the two differ on the air and no
        // same-frequency warning is given.
        QTest::newRow("same frequency, other tone") << Plant([](DataCopy& c) {
            AddChannel(c, 12, 146.52);
            AddChannel(c, 15, 146.52);
            Row(c, 15).EnCTCSS = 13;
            Row(c, 15).SQLType = 2;
        });
        // P1 stays in menu mode, so its channel position is not checked even though channel 100 is
        // empty.
        QTest::newRow("key in menu mode names an empty channel") << Plant([](DataCopy& c) { c.header.Options.PChannel[0] = 99; });
        // Channels 1 to 200 get distinct frequencies from 430.025 to 435.000 MHz. Banks[9] names
        // each channel once, from 200 down to 1, so neither duplicates nor empty channels are
        // warned of.
        QTest::newRow("full bank of channels in use") << Plant([](DataCopy& c) {
            for (int n = 1; n <= 200; ++n)
                AddChannel(c, n, 430.0 + n * 0.025);
            for (int n = 0; n < 200; ++n)
                c.header.Banks[9][n] = static_cast<int16_t>(200 - n);
        });
    }

    void soundValuesPass()
    {
        QFETCH(Plant, plant);
        const QList<Finding> found = NewFindings(plant);
        QVERIFY2(found.isEmpty(), qPrintable(Describe(found)));
    }

    // Two memory channels are warned of exactly when they are the same on the air.
    void warnsOfChannelsTheSameOnTheAir_data()
    {
        QTest::addColumn<int>("pair");
        // Each data row carries only the pair's index, and the test fetches the pair again from
        // OnTheAirPairs.
        const std::vector<ChannelPair> pairs = OnTheAirPairs();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            QTest::newRow(qPrintable(pairs[i].name)) << int(i);
    }

    void warnsOfChannelsTheSameOnTheAir()
    {
        QFETCH(int, pair);
        const ChannelPair channels = OnTheAirPairs().at(std::size_t(pair));
        // The data set holds just the two rows, channels 12 and 15, checked against default
        // BandLimits, so nothing from New's data set interferes.
        DataCopy copy;
        ChannelRecord first = channels.a;
        first.ChNum = 12;
        copy.AppendRow(first, channels.txA);
        ChannelRecord second = channels.b;
        second.ChNum = 15;
        copy.AppendRow(second, channels.txB);
        QList<Finding> warnings = CheckDataSet(copy, BandLimits());
        // Keeps only the same-frequency warnings; any other findings on these pairs do not matter
        // here.
        warnings.removeIf([](const Finding& f) { return !f.message.startsWith(QLatin1String("Same receive frequency")); });
        QCOMPARE(warnings.size(), channels.sameOnTheAir ? 1 : 0);
        if (channels.sameOnTheAir) {
            // The warning goes on the higher channel, 15, and names channel 12.
            QCOMPARE(warnings[0].channel, 15);
            QVERIFY2(warnings[0].message.endsWith(QLatin1String("as channel 12")), qPrintable(warnings[0].message));
        }
    }

    void findingsComeInChannelOrderThenSettingsThenBanks()
    {
        // Faults are planted bank first, then the setting, then channel 150 before 9. The expected
        // order therefore comes from the check, not from the planting order.
        DataCopy copy;
        copy.header.Banks[0][0] = 77;
        copy.header.Options.Beep = 9;
        AddChannel(copy, 150, 300.0);
        AddChannel(copy, 9, 310.0);
        const QList<Finding> found = CheckDataSet(copy, NewState().identity.limits);
        QStringList order;
        for (const Finding& f : found)
            order << QStringLiteral("%1/%2").arg(FindingLabel(f), f.field);
        QCOMPARE(order, (QStringList{"9/FreRx", "150/FreRx", "/Beep", "77/Banks"}));
    }

    void summaryAndOutputs()
    {
        QCOMPARE(FindingsSummary({2, 1}), QStringLiteral("2 errors, 1 warning"));
        // Singular and plural follow the count: "1 error", but "0 warnings".
        QCOMPARE(FindingsSummary({1, 0}), QStringLiteral("1 error, 0 warnings"));

        const Finding onVfo{Severity::Error, 221, QStringLiteral("FreRx"), QStringLiteral("Receive frequency …")};
        const Finding onSetting{Severity::Warning, kNoChannel, QStringLiteral("VfoScan"), QStringLiteral("VFO scan …")};
        const Finding onNothing{Severity::Warning, kNoChannel, QString(), QStringLiteral("…")};
        // The line holds severity, label, field and message, separated by tabs; channel 221 is
        // labelled VFO-A-V.
        QCOMPARE(FindingLine(onVfo), QStringLiteral("error\tVFO-A-V\tFreRx\tReceive frequency …"));
        // A missing channel and a missing field are each printed as "-".
        QCOMPARE(FindingLine(onNothing), QStringLiteral("warning\t-\t-\t…"));

        const QJsonArray json = FindingsJson({onVfo, onSetting});
        QCOMPARE(json.at(0).toObject(), (QJsonObject{{"severity", "error"}, {"channel", 221}, {"label", "VFO-A-V"},
                                            {"field", "FreRx"}, {"message", "Receive frequency …"}}));
        // kNoChannel becomes JSON null for both channel and label, not 0 or an empty string.
        QCOMPARE(json.at(1).toObject(), (QJsonObject{{"severity", "warning"}, {"channel", QJsonValue::Null},
                                            {"label", QJsonValue::Null}, {"field", "VfoScan"}, {"message", "VFO scan …"}}));
    }

    void placeOfAFinding_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("holder");
        QTest::addColumn<int>("column");
        // A channel finding goes to the column of its field, or to column 0 when the field is
        // empty. Bank and setting findings use column 0.
        QTest::newRow("channel cell") << 12 << "EnCTCSS" << int(FindingHolder::ChannelCell) << int(FieldEnCtcss);
        QTest::newRow("transmit frequency") << 205 << "FreTx" << int(FindingHolder::ChannelCell) << int(FieldFreTx);
        QTest::newRow("whole channel") << 205 << "" << int(FindingHolder::ChannelCell) << 0;
        // Channel 231 is a hidden row, yet its finding is still placed as a channel cell.
        QTest::newRow("hidden P3 row") << 231 << "Power" << int(FindingHolder::ChannelCell) << int(FieldPower);
        QTest::newRow("bank") << 50 << "Banks" << int(FindingHolder::Banks) << 0;
        QTest::newRow("setting") << kNoChannel << "P2Channel" << int(FindingHolder::FunctionSettings) << 0;
        QTest::newRow("DTMF memory") << kNoChannel << "DtmfMemories" << int(FindingHolder::DtmfMemories) << 0;
        // DtmfSpeed is placed with the DTMF memories, not with the function settings.
        QTest::newRow("DTMF speed") << kNoChannel << "DtmfSpeed" << int(FindingHolder::DtmfMemories) << 0;
    }

    void placeOfAFinding()
    {
        QFETCH(int, channel);
        QFETCH(QString, field);
        const FindingPlace place = PlaceOf(Finding{Severity::Error, channel, field, QString(), 3});
        QTEST(int(place.holder), "holder");
        QTEST(place.column, "column");
        // Only channel cells and banks keep the finding's channel; every other holder reports
        // kNoChannel.
        QCOMPARE(place.channel, place.holder == FindingHolder::ChannelCell || place.holder == FindingHolder::Banks ? channel : kNoChannel);
    }

    void modelListsFindingsAndTheirCounts()
    {
        FindingsModel model;
        QSignalSpy counts(&model, &FindingsModel::countsChanged);
        model.setFindings({{Severity::Error, 201, QStringLiteral("FreRx"), QStringLiteral("one")},
            {Severity::Warning, kNoChannel, QStringLiteral("Beep"), QStringLiteral("two")}});
        // A single setFindings call emits countsChanged exactly once.
        QCOMPARE(counts.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), int(FindingsModel::ColumnCount));
        QCOMPARE(model.index(0, FindingsModel::SeverityColumn).data().toString(), QStringLiteral("Error"));
        // Channel 201 is shown by its label L1, while a finding without a channel shows an empty
        // cell.
        QCOMPARE(model.index(0, FindingsModel::ChannelColumn).data().toString(), QStringLiteral("L1"));
        QCOMPARE(model.index(1, FindingsModel::ChannelColumn).data().toString(), QString());
        QCOMPARE(model.index(1, FindingsModel::FieldColumn).data().toString(), QStringLiteral("Beep"));
        QCOMPARE(model.index(1, FindingsModel::MessageColumn).data().toString(), QStringLiteral("two"));
        QCOMPARE(model.headerData(FindingsModel::MessageColumn, Qt::Horizontal).toString(), QStringLiteral("Message"));
        QCOMPARE(model.counts().errors, 1);
        QCOMPARE(model.counts().warnings, 1);
        QCOMPARE(model.findingAt(1).field, QStringLiteral("Beep"));
    }
};

QTEST_GUILESS_MAIN(TestDataSetCheck)
#include "tst_datasetcheck.moc"
