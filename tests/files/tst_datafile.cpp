/*
 * Tests the binary data-file reader and writer. A save followed by an open must give back the same
 * data set, and a file built byte by byte pins the offset of each field. Damaged, foreign-model,
 * truncated, FIFO or missing files must be refused with one plain message box, leaving the open
 * data set, file name and identity untouched. A file is a fixed 4698-byte header, then 64-byte
 * rows, then one 8-byte transmit frequency per row; a header-only file is read in a legacy layout
 * whose rows come from a companion file. The helpers build a committed AppState, patch
 * little-endian words, doubles and texts in raw bytes, and snapshot the state so it can be
 * compared before and after.
 */
#include "core/AppState.h"
#include "files/DataFile.h"
#include "interchange/DataSetJson.h"
#include "lang/BuiltInTexts.h"
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>

#include <sys/stat.h>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace zw7j;

namespace {

// The header holds 8 bytes of model text, the band word at 8, settings words up to the row count
// at 296, then ten banks of 220 two-byte slots from 298: 298 + 10 × 220 × 2 = 4698.
constexpr int kHeaderSize = 4698;

// A channel with an offset, a tone, a name and reserved words filled in.
ChannelRecord Row(int chNum, double rx)
{
    ChannelRecord row = ChannelRow(chNum, rx);
    row.Offset = 0.6;
    row.DUP = 1;
    row.EnCTCSS = 13;
    row.Name = QStringLiteral("RPT 1   ");
    // Seven reserved words, as many as the hand-made file writes at row + 50.
    row.Reserved = {1, 2, 3, 4, 5, 6, 7};
    return row;
}

// A committed data set with `rowCount` rows; the first ones are channel 7, VFO-A-V and VFO-A-U,
// each with a transmit frequency of its own. Texts, a bank and reserved words are filled so
// that every part of the file is seen.
AppState Loaded(int rowCount)
{
    AppState state;
    DataCopy& working = state.data.working;
    // Channels 7, 221 and 222 come first, so even Loaded(3) holds both VFO-A numbers; the loop
    // appends every other channel, giving kMaxChannels pairs in all, so rowCount must not exceed
    // kMaxChannels.
    std::vector<std::pair<int, double>> channels{{7, 145.525}, {221, 144.5}, {222, 433.5}};
    for (int n = 1; n <= kMaxChannels; ++n) {
        if (n != 7 && n != 221 && n != 222)
            channels.emplace_back(n, 430.0 + n * 0.0125);
    }
    // Each transmit frequency is one above its receive frequency, for example 145.525 transmits on
    // 146.525, so a reader that copied FreRx into FreTx would be caught.
    for (int k = 0; k < rowCount; ++k)
        working.AppendRow(Row(channels[k].first, channels[k].second), channels[k].second + 1.0);
    working.header.Options.Beep = 1;
    working.header.Options.CwId = QStringLiteral("AB1CD ");
    working.header.Options.DtmfMemories[8] = QStringLiteral("123*#ABCD       ");
    working.header.Options.PChannel = {1, 2, 3, 4};
    working.header.Options.Reserved[16] = -5;
    working.header.Banks[9][219] = 7;
    // The tests then write or compare state.data.SavedCopy as the committed data set.
    state.data.CommitToSaved(state.identity);
    return state;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which the callers' size or content checks then fail
    // on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure QVERIFY returns only from this helper, but the failure is still recorded against
    // the running test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

int16_t WordAt(const QByteArray& bytes, int at)
{
    // Reads a signed 16-bit little-endian word at a byte offset with no bounds check, so at + 2
    // must lie within bytes.
    return qFromLittleEndian<int16_t>(bytes.constData() + at);
}

void SetWordAt(QByteArray& bytes, int at, int16_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// Everything an open may change, to show that a refused file changed nothing.
QByteArray Snapshot(const AppState& state)
{
    // Both data copies as JSON, the file name, the untitled flag as '0' or '1', the model name and
    // the band text, joined into one byte string that is compared as a whole.
    return DataSetJsonText(state.data.working) + DataSetJsonText(state.data.SavedCopy)
        + state.file.CurrentFileName.toUtf8() + char('0' + state.file.IsUntitled)
        + state.identity.ModelName.toUtf8() + state.identity.BandText.toUtf8();
}

void SetDoubleAt(QByteArray& bytes, int at, double value)
{
    // Writes the raw IEEE 754 bits in little-endian order, so NaN and infinities land in the bytes
    // exactly as given.
    qToLittleEndian(std::bit_cast<quint64>(value), bytes.data() + at);
}

void SetTextAt(QByteArray& bytes, int at, const char* text)
{
    // Overwrites exactly strlen(text) bytes in place with no terminator, so the array keeps its
    // size and padded fields must be given with their padding.
    bytes.replace(at, int(std::strlen(text)), text);
}

// A data file written out byte by byte, not by our writer, so that an offset wrong in the
// same way in reader and writer cannot pass: one row (channel 7), several function settings at
// both ends of the settings record, a DTMF memory, a P channel, a reserved word and the last
// slot of the last bank. Every field holds a value no neighbour holds.
QByteArray HandMadeFile()
{
    // Zero-filled: a header, one 64-byte row and that row's 8-byte transmit frequency; every field
    // not set below reads as 0, as the Bell, P2 and P3 checks expect.
    QByteArray bytes(kHeaderSize + 64 + 8, '\0');
    SetTextAt(bytes, 0, "QN-80K  ");
    SetWordAt(bytes, 8, 0);                     // band variant
    SetWordAt(bytes, 10, 3);                    // AutoPowerOff, first word of the settings
    SetWordAt(bytes, 20, 1);                    // Beep, sixth word
    SetWordAt(bytes, 26, 1);                    // CwIdOn, ninth word
    SetTextAt(bytes, 28, "AB1CD ");             // CwId
    SetWordAt(bytes, 34, 2);                    // DtmfMode, first word after CwId
    SetWordAt(bytes, 84, 1);                    // PasswordOn, last word before the password
    SetTextAt(bytes, 86, "1234");               // Password
    SetTextAt(bytes, 90, "                "); // DTMF memories 1-9, blank but the ninth
    // Memories 2 to 8 start at 106 to 202; the ninth, at 90 + 16 × 8 = 218, gets its own text.
    for (int memory = 1; memory < 8; ++memory)
        SetTextAt(bytes, 90 + 16 * memory, "                ");
    SetTextAt(bytes, 218, "123*#ABCD       ");
    SetWordAt(bytes, 234, 5);                   // SqlLevel, first word after the memories
    SetWordAt(bytes, 252, 2);                   // P4Menu
    SetWordAt(bytes, 254, 11);                  // P1Channel
    SetWordAt(bytes, 260, 44);                  // P4Channel
    SetWordAt(bytes, 294, -5);                  // last reserved word
    SetWordAt(bytes, 296, 1);                   // RowCount
    // A zero-based bank and slot sit at 298 + 2 × (220 × bank + slot); the last, bank 9 slot 219,
    // is at 298 + 2 × 2199 = 4696.
    SetWordAt(bytes, 298, 9);                   // bank 1, slot 1
    SetWordAt(bytes, 4696, 7);                  // bank 10, slot 220
    const int row = kHeaderSize;
    SetWordAt(bytes, row + 0, 7);               // ChNum
    SetWordAt(bytes, row + 2, 1);               // InUse
    SetWordAt(bytes, row + 4, 1);               // Scan
    SetDoubleAt(bytes, row + 6, 145.525);       // FreRx
    SetDoubleAt(bytes, row + 14, 0.6);          // Offset
    // These ten words fill row + 22 to row + 41, so Name follows at row + 42.
    const std::array<int16_t, 10> words{2, 13, 14, 15, 16, 1, 2, 1, 5, 3};   // Power … SQLType
    for (int k = 0; k < int(words.size()); ++k)
        SetWordAt(bytes, row + 22 + 2 * k, words[k]);
    SetTextAt(bytes, row + 42, "RPT 1   ");    // Name
    // Reserved words 101 to 107 fill row + 50 to row + 63 and close the 64-byte row; FreTx follows
    // at row + 64.
    for (int k = 0; k < 7; ++k)
        SetWordAt(bytes, row + 50 + 2 * k, int16_t(101 + k));
    SetDoubleAt(bytes, row + 64, 146.125);      // FreTx
    return bytes;
}

using Damage = std::function<void(QByteArray&)>;

} // namespace

// Registers the lambda type with Qt's meta-type system, which QTest::addColumn<Damage> and QFETCH
// need.
Q_DECLARE_METATYPE(Damage)

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenGivesTheSameDataSet_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::newRow("three rows") << 3;
        // A header-only file reads as the legacy layout, and with no companion beside it the open
        // yields zero rows, which still matches the saved set.
        QTest::newRow("no rows: header only, read as the legacy layout") << 0;
        QTest::newRow("all 232 rows") << 232;
    }

    void saveThenOpenGivesTheSameDataSet()
    {
        QFETCH(int, rowCount);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        AppState saved = Loaded(rowCount);
        ScriptedPrompter prompter;
        QVERIFY(SaveDataFile(saved, prompter, path));
        QCOMPARE(saved.file.CurrentFileName, path);
        QVERIFY(!saved.file.IsUntitled);

        const QByteArray bytes = FileBytes(path);
        // Each row takes 64 bytes plus 8 for its transmit frequency: three rows give 4698 + 216 =
        // 4914 bytes.
        QCOMPARE(bytes.size(), kHeaderSize + 72 * rowCount);
        QCOMPARE(bytes.left(8), QByteArray("QN-80K  "));

        AppState opened;
        // The open must replace this stale identity with the model read from the file.
        opened.identity.ModelName = QStringLiteral("stale");
        QVERIFY(OpenDataFile(opened, prompter, path, kSupportedModel));
        // A good file must open without asking the user anything.
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(DataSetJsonText(opened.data.working), DataSetJsonText(saved.data.working));
        QVERIFY(!opened.data.IsModified(opened.identity.BandVariant));
        QCOMPARE(opened.file.CurrentFileName, path);
        QVERIFY(!opened.file.IsUntitled);
        QCOMPARE(opened.identity.ModelName, QStringLiteral("ZW-7J"));
    }

    void filesKeepVfoANumbersExchanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        AppState state = Loaded(3);
        ScriptedPrompter prompter;
        QVERIFY(SaveDataFile(state, prompter, path));
        const QByteArray bytes = FileBytes(path);
        // Rows are contiguous 64-byte blocks from 4698, so the ChNum of row k sits at 4698 + 64 ×
        // k.
        QCOMPARE(WordAt(bytes, kHeaderSize), int16_t(7));
        QCOMPARE(WordAt(bytes, kHeaderSize + 64), int16_t(222));     // VFO-A-V, 221 in memory
        QCOMPARE(WordAt(bytes, kHeaderSize + 128), int16_t(221));
        QCOMPARE(state.data.SavedCopy.rows[1].ChNum, int16_t(221));  // only the file is exchanged
    }

    void savingOverALongerFileLeavesTheNewLength()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        // 30000 bytes is longer than the new file, so a writer that did not truncate would leave
        // trailing bytes and fail the size check.
        WriteBytes(path, QByteArray(30000, 'x'));
        AppState state = Loaded(3);
        ScriptedPrompter prompter;
        QVERIFY(SaveDataFile(state, prompter, path));
        QCOMPARE(FileBytes(path).size(), kHeaderSize + 72 * 3);
    }

    void handMadeFilePinsTheLayout()
    {
        const QByteArray bytes = HandMadeFile();
        // Reads straight from the bytes in memory, without the file system or a prompter.
        const DataFileRead read = ReadDataFileBytes(bytes, kSupportedModel);
        QVERIFY(read.copy);
        const DataCopy& copy = *read.copy;
        const OptionSettings& options = copy.header.Options;
        QCOMPARE(options.AutoPowerOff, int16_t(3));
        QCOMPARE(options.Beep, int16_t(1));
        // Bell was left zero in the bytes, so any nonzero value here means a neighbour's value
        // spilled into it.
        QCOMPARE(options.Bell, int16_t(0));
        QCOMPARE(options.CwIdOn, int16_t(1));
        QCOMPARE(options.CwId, QStringLiteral("AB1CD "));
        QCOMPARE(options.DtmfMode, int16_t(2));
        QCOMPARE(options.PasswordOn, int16_t(1));
        QCOMPARE(options.Password, QStringLiteral("1234"));
        QCOMPARE(options.DtmfMemories[8], QStringLiteral("123*#ABCD       "));
        QCOMPARE(options.SqlLevel, int16_t(5));
        QCOMPARE(options.P4Menu, int16_t(2));
        // P2 and P3 lie between two set words and must still read as zero.
        QCOMPARE(options.PChannel, (std::array<int16_t, 4>{11, 0, 0, 44}));
        QCOMPARE(options.Reserved[16], int16_t(-5));
        QCOMPARE(copy.header.Banks[0][0], int16_t(9));
        QCOMPARE(copy.header.Banks[9][219], int16_t(7));

        QCOMPARE(copy.RowCount(), 1);
        const ChannelRecord& row = copy.rows[0];
        QCOMPARE(row.ChNum, int16_t(7));
        QCOMPARE(row.InUse, int16_t(1));
        QCOMPARE(row.Scan, int16_t(1));
        // Comparing bit patterns demands the exact bits, not just values that compare equal.
        QCOMPARE(std::bit_cast<quint64>(row.FreRx), std::bit_cast<quint64>(145.525));
        QCOMPARE(std::bit_cast<quint64>(row.Offset), std::bit_cast<quint64>(0.6));
        const std::array<int16_t, 10> words{row.Power, row.EnCTCSS, row.DeCTCSS, row.EnCDCSS, row.DeCDCSS,
            row.OffsetMode, row.DUP, row.WN, row.Step, row.SQLType};
        QCOMPARE(words, (std::array<int16_t, 10>{2, 13, 14, 15, 16, 1, 2, 1, 5, 3}));
        QCOMPARE(row.Name, QStringLiteral("RPT 1   "));
        QCOMPARE(row.Reserved[6], int16_t(107));
        QCOMPARE(std::bit_cast<quint64>(copy.FreTx[0]), std::bit_cast<quint64>(146.125));

        // The writer puts every byte back where the hand-made file has it.
        QCOMPARE(DataFileBytes(copy).toHex(' '), bytes.toHex(' '));
    }

    // A number that is not finite opens as "nan" and can never compare equal again: such a file
    // is damaged. A finite number outside every band still opens.
    void nonFiniteNumbersAreRefused_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("opens");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        // Offsets are in the one-row hand-made file: FreRx at row + 6, Offset at row + 14, FreTx
        // at row + 64.
        QTest::newRow("receive frequency NaN") << kHeaderSize + 6 << nan << false;
        QTest::newRow("shift infinite") << kHeaderSize + 14 << infinity << false;
        QTest::newRow("transmit frequency minus infinity") << kHeaderSize + 64 << -infinity << false;
        QTest::newRow("receive frequency far out of band") << kHeaderSize + 6 << 1.0e300 << true;
    }

    void nonFiniteNumbersAreRefused()
    {
        QFETCH(int, at);
        QFETCH(double, value);
        QFETCH(bool, opens);
        QByteArray bytes = HandMadeFile();
        SetDoubleAt(bytes, at, value);
        const DataFileRead read = ReadDataFileBytes(bytes, kSupportedModel);
        QCOMPARE(bool(read.copy), opens);
        // A refusal must report Damaged, and a file that opens must carry no error.
        QVERIFY(read.error == (opens ? DataFileError::None : DataFileError::Damaged));
    }

    void bytesAfterTheEndAreIgnored_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("one byte") << 1;
        // Three rows make 4914 bytes; 20000 more gives 24914, past the 21402 bytes of a full
        // 232-row file.
        QTest::newRow("more than the largest file") << 20000;
    }

    void bytesAfterTheEndAreIgnored()
    {
        QFETCH(int, extra);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        const AppState source = Loaded(3);
        QVERIFY(WriteDataFile(path, source.data.SavedCopy));
        WriteBytes(path, FileBytes(path) + QByteArray(extra, '\xff'));

        AppState state;
        ScriptedPrompter prompter;
        QVERIFY(OpenDataFile(state, prompter, path, kSupportedModel));
        QCOMPARE(DataSetJsonText(state.data.working), DataSetJsonText(source.data.SavedCopy));
    }

    // The reader on bytes in memory sees what the file reader sees, the legacy companion included.
    void readsBytesInMemory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        const AppState source = Loaded(3);
        QVERIFY(WriteDataFile(path, source.data.SavedCopy));
        const QByteArray bytes = FileBytes(path);
        const DataFileRead current = ReadDataFileBytes(bytes, kSupportedModel);
        QVERIFY(current.copy);
        QCOMPARE(DataSetJsonText(*current.copy), DataSetJsonText(source.data.SavedCopy));

        // The first three 64-byte rows, without their transmit frequencies, stand in as a legacy
        // companion.
        const QByteArray companion = bytes.mid(kHeaderSize, 64 * 3);
        // Given only the header as the data, the reader takes the legacy layout and reads the rows
        // from the companion.
        const DataFileRead legacy = ReadDataFileBytes(bytes.left(kHeaderSize), kSupportedModel, QByteArrayView(companion));
        QVERIFY(legacy.copy);
        QCOMPARE(legacy.copy->RowCount(), 3);
        QCOMPARE(legacy.copy->rows[1], source.data.SavedCopy.rows[1]);
        // Without a companion the same header yields no rows, despite the row count of 3 it holds.
        QCOMPARE(ReadDataFileBytes(bytes.left(kHeaderSize), kSupportedModel).copy->RowCount(), 0);
        // A one-row companion is shorter than the header's row count of 3, so the read fails.
        QVERIFY(!ReadDataFileBytes(bytes.left(kHeaderSize), kSupportedModel, QByteArrayView(companion).first(64)).copy);
    }

    void legacyLayout_data()
    {
        QTest::addColumn<int>("companionRows");   // -1: no companion
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QString>("companionName");
        QTest::addColumn<bool>("opens");
        QTest::newRow("with its companion") << 3 << "old.dat" << "old.fre" << true;
        QTest::newRow("without a companion: no rows") << -1 << "old.dat" << "old.fre" << true;
        QTest::newRow("companion too short") << 2 << "old.dat" << "old.fre" << false;
        QTest::newRow("companion longer than its rows") << 4 << "old.dat" << "old.fre" << true;
        QTest::newRow("names in capitals") << 3 << "CLUB.DAT" << "CLUB.FRE" << true;
        // The companion is still found even though its name differs in case from the data file's.
        QTest::newRow("companion's case differs") << 3 << "club.dat" << "Club.Fre" << true;
    }

    void legacyLayout()
    {
        QFETCH(int, companionRows);
        QFETCH(QString, dataName);
        QFETCH(QString, companionName);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString current = dir.filePath(QStringLiteral("current.dat"));
        const AppState source = Loaded(3);
        QVERIFY(WriteDataFile(current, source.data.SavedCopy));
        const QByteArray bytes = FileBytes(current);
        const QString legacy = dir.filePath(dataName);
        WriteBytes(legacy, bytes.left(kHeaderSize));
        // A copy of the first row (channel 7) serves as a fourth companion row, so reading past
        // the header's row count would repeat a channel number.
        const QByteArray fourthRow = bytes.mid(kHeaderSize, 64);
        // 2 cuts the companion below the header's 3 rows, and 4 includes the extra row.
        if (companionRows >= 0)
            WriteBytes(dir.filePath(companionName), (bytes.mid(kHeaderSize, 64 * 3) + fourthRow).left(64 * companionRows));

        AppState state;
        ScriptedPrompter prompter;
        QCOMPARE(OpenDataFile(state, prompter, legacy, kSupportedModel), opens);
        if (!opens) {
            QCOMPARE(prompter.texts().size(), 1);
            // Only the first line of the message is checked; lines are split on CRLF.
            QCOMPARE(prompter.texts().first().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
            return;
        }
        const DataCopy& working = state.data.working;
        // -1 gives no rows, and 4 is read only up to the header's 3 rows.
        QCOMPARE(working.RowCount(), std::clamp(companionRows, 0, 3));
        for (int slot = 0; slot < working.RowCount(); ++slot) {
            QCOMPARE(working.rows[slot], source.data.SavedCopy.rows[slot]);
            // Legacy rows carry no transmit frequency of their own, so each takes its receive
            // frequency.
            QCOMPARE(working.FreTx[slot], working.rows[slot].FreRx);
        }
        QCOMPARE(working.header.Options, source.data.SavedCopy.header.Options);
        QVERIFY(!state.data.IsModified(state.identity.BandVariant));
    }

    void unusableFilesChangeNothing_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("message");
        const QString fileError = BuiltInText::FileError;
        QTest::newRow("truncated") << Damage([](QByteArray& b) { b.chop(3); }) << fileError;
        QTest::newRow("shorter than a header") << Damage([](QByteArray& b) { b.truncate(100); }) << fileError;
        // The row count lives at 296; 233 is one over the 232 channels and -1 is negative.
        QTest::newRow("row count 233") << Damage([](QByteArray& b) { SetWordAt(b, 296, 233); }) << fileError;
        QTest::newRow("row count -1") << Damage([](QByteArray& b) { SetWordAt(b, 296, -1); }) << fileError;
        // Byte 8 is the low byte of the band word; variant 1 is refused here.
        QTest::newRow("band variant 1") << Damage([](QByteArray& b) { b[8] = 1; }) << fileError;
        // Row 3's ChNum at 4698 + 128 set to 7 repeats row 1's channel.
        QTest::newRow("a channel number twice")
            << Damage([](QByteArray& b) { SetWordAt(b, kHeaderSize + 128, 7); }) << fileError;
        QTest::newRow("channel number 0") << Damage([](QByteArray& b) { SetWordAt(b, kHeaderSize, 0); }) << fileError;
        QTest::newRow("channel number 233")
            << Damage([](QByteArray& b) { SetWordAt(b, kHeaderSize, 233); }) << fileError;
        QTest::newRow("another model")
            << Damage([](QByteArray& b) { b.replace(0, 8, "QN-62B  "); }) << BuiltInText::ModelTypeWrong;
        // The model mismatch is reported rather than the truncation.
        QTest::newRow("another model, damaged as well")
            << Damage([](QByteArray& b) { b.replace(0, 8, "QN-62B  "); b.chop(3); }) << BuiltInText::ModelTypeWrong;
    }

    void unusableFilesChangeNothing()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.dat"));
        QVERIFY(WriteDataFile(path, Loaded(3).data.SavedCopy));
        QByteArray bytes = FileBytes(path);
        damage(bytes);
        WriteBytes(path, bytes);

        // An open data set with an unsaved edit and a file of its own.
        AppState state = Loaded(5);
        // A named, non-untitled file that must survive the failed open.
        state.file = {QStringLiteral("/data/mine.dat"), false};
        // An unsaved edit: working now differs from SavedCopy, and the snapshot covers both.
        state.data.working.rows[0].FreRx = 146.0;
        const QByteArray before = Snapshot(state);

        ScriptedPrompter prompter;
        QVERIFY(!OpenDataFile(state, prompter, path, kSupportedModel));
        QCOMPARE(prompter.texts().size(), 1);
        QCOMPARE(prompter.texts().first().split(QStringLiteral("\r\n")).first(), message);
        // QVERIFY2 prints the message text when the path is missing from it.
        QVERIFY2(prompter.texts().first().contains(path), qPrintable(prompter.texts().first()));
        QCOMPARE(prompter.count(Prompter::Icon::None, Prompter::Buttons::Ok), 1);   // a plain box
        QCOMPARE(Snapshot(state), before);
    }

    // A FIFO given as a data file, or found as a legacy file's companion, would block the open
    // for ever waiting for a writer: it is refused at once.
    void fifoIsRefused()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.dat"));
        // mkfifo returns 0 on success; this FIFO never gets a writer, so reading it would block.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString legacy = dir.filePath(QStringLiteral("old.dat"));
        QVERIFY(WriteDataFile(dir.filePath(QStringLiteral("full.dat")), Loaded(3).data.SavedCopy));
        // Header only, so the open takes the legacy layout and reaches for the companion old.fre,
        // which is also a FIFO.
        WriteBytes(legacy, FileBytes(dir.filePath(QStringLiteral("full.dat"))).left(kHeaderSize));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("old.fre"))).constData(), 0600), 0);
        for (const QString& path : {fifo, legacy}) {
            AppState state;
            ScriptedPrompter prompter;
            QVERIFY(!OpenDataFile(state, prompter, path, kSupportedModel));
            QCOMPARE(prompter.texts().size(), 1);
        QCOMPARE(prompter.texts().first().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
        }
    }

    void missingFileIsAFileError()
    {
        AppState state = Loaded(3);
        const QByteArray before = Snapshot(state);
        ScriptedPrompter prompter;
        // The directory does not exist, so the file cannot be opened at all.
        QVERIFY(!OpenDataFile(state, prompter, QStringLiteral("/nonexistent/set.dat"), kSupportedModel));
        QCOMPARE(prompter.texts().size(), 1);
        QCOMPARE(prompter.texts().first().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
        QCOMPARE(Snapshot(state), before);
    }

    void failedSaveLeavesTheFileState()
    {
        QTemporaryDir dir;
        AppState state = Loaded(3);
        ScriptedPrompter prompter;
        // missing/ is never created, so the file cannot be written.
        QVERIFY(!SaveDataFile(state, prompter, dir.filePath(QStringLiteral("missing/set.dat"))));
        QCOMPARE(prompter.texts().size(), 1);
        QCOMPARE(prompter.texts().first().split(QStringLiteral("\r\n")).first(), BuiltInText::FileError);
        QCOMPARE(prompter.count(Prompter::Icon::None, Prompter::Buttons::Ok), 1);
        // The name stays the built-in untitled name it had before the save.
        QCOMPARE(state.file.CurrentFileName, BuiltInText::UntitledFileName);
        QVERIFY(state.file.IsUntitled);
    }
};

// Runs the tests without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class declared in this .cpp.
QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
