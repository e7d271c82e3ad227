/*
 * Checks the codec that turns a DataCopy into a CloneImage and back. EncodeImage writes channel
 * slots, names, transmit frequencies, in-use and scan bits, banks and settings at fixed addresses,
 * and DecodeImage reads them into a fresh DataCopy, given a type code and the P-key default rows.
 * Most tests build a small data set with WithRows and Channel, encode it through a
 * ScriptedPrompter that must stay silent, compare hex at fixed addresses, then decode again.
 * Others poke bytes into an all-zero image to see how odd bytes read. encodingErrors checks what a
 * refusal leaves in the image, and roundTrip compares random data sets after one full trip.
 */
#include "codec/Codec.h"
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

#include <QRandomGenerator>
#include <QtTest>
#include <bit>

#include <algorithm>
#include <bit>
#include <functional>
#include <set>

using namespace zw7j;

namespace {

using PDefaults = std::array<ChannelRecord, kPKeyCount>;

// A simplex channel that still carries an offset of 0.6 MHz.
ChannelRecord Channel(int chNum, double freRx)
{
    ChannelRecord row = ChannelRow(chNum, freRx);
    row.Offset = 0.6;
    return row;
}

DataCopy WithRows(std::initializer_list<ChannelRecord> rows)
{
    // Each row's transmit frequency is set to its receive frequency, so FreTx checks see FreRx
    // unless a test changes FreTx.
    DataCopy copy;
    for (const ChannelRecord& row : rows)
        copy.AppendRow(row, row.FreRx);
    return copy;
}

CloneImage Encode(DataCopy& copy, uint8_t typeCode = 0)
{
    CloneImage image;
    ScriptedPrompter prompter;
    // The test fails if EncodeImage refuses or the prompter was asked anything; the prompter's
    // texts go into the message. The image is still returned, so the caller's checks run on it.
    const bool encoded = EncodeImage(image, copy, typeCode, prompter);
    if (!encoded || !prompter.asked.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("encoding failed: ") + prompter.texts().join(u' ')), __FILE__, __LINE__);
    return image;
}

PDefaults PKeyDefaults()
{
    PDefaults defaults;
    // Key k gets channel kFirstPChannel + k at 150 + k MHz, so P2 defaults to 151 MHz, as
    // pChannelsByKeyMode expects.
    for (int key = 0; key < kPKeyCount; ++key)
        defaults[key] = Channel(kFirstPChannel + key, 150.0 + key);
    return defaults;
}

DataCopy Decode(const CloneImage& image, uint8_t typeCode = 0, const PDefaults& defaults = PKeyDefaults())
{
    DataCopy copy;
    // The result of DecodeImage is not looked at; tests judge only the rows and settings it fills
    // in.
    DecodeImage(image, copy, typeCode, defaults);
    return copy;
}

const ChannelRecord& RowOf(const DataCopy& copy, int chNum)
{
    // A channel with no row fails the test and gives a static blank row, so callers can still read
    // fields without indexing out of range.
    static const ChannelRecord kNoRow;
    const int position = copy.FindRow(chNum);
    if (position < 0) {
        QTest::qFail(qPrintable(QStringLiteral("channel %1 has no row").arg(chNum)), __FILE__, __LINE__);
        return kNoRow;
    }
    return copy.rows[position];
}

QByteArray Hex(const CloneImage& image, int address, int count)
{
    // Both overloads give spaced hex through toHex(' '), and fromHex skips the spaces, so
    // "14552500" and "14 55 25 00" compare equal.
    return QByteArray(reinterpret_cast<const char*>(image.data() + address), count).toHex(' ');
}

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text).toHex(' ');
}

void Poke(CloneImage& image, int address, const char* hex)
{
    // The bytes are copied without bounds checks, so callers keep address plus length inside the
    // image.
    const QByteArray bytes = QByteArray::fromHex(hex);
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

QList<OptionField> AllOptionFields()
{
    // The three option field lists are joined in this order; settingsAddresses and roundTrip take
    // this as the set of int16 settings fields.
    QList<OptionField> fields(kOptionFieldsBeforeCwId.begin(), kOptionFieldsBeforeCwId.end());
    fields << QList<OptionField>(kOptionFieldsBeforePassword.begin(), kOptionFieldsBeforePassword.end())
           << QList<OptionField>(kOptionFieldsAfterDtmf.begin(), kOptionFieldsAfterDtmf.end());
    return fields;
}

int16_t OptionSettings::*OptionByName(const QString& name)
{
    for (const OptionField& field : AllOptionFields()) {
        if (name == QLatin1String(field.name))
            return field.member;
    }
    // qFatal ends the whole run for an unknown name, so a misspelt test row stops at once.
    qFatal("no option field %s", qPrintable(name));
}

// The P-key mode members in key order, indexed by key number.
const std::array<int16_t OptionSettings::*, kPKeyCount> kPKeyModes{
    &OptionSettings::P1Mode, &OptionSettings::P2Mode, &OptionSettings::P3Mode, &OptionSettings::P4Mode};

using Fault = std::function<void(DataCopy&)>;

// Channel slots are 16 bytes at 16 × channel number, so channel 5's slot starts at 80.
constexpr int kSlot5 = 5 * 16;
// The tests treat the bytes from kSettingsStart up to kPSlots as the settings area, and kPSlots as
// the start of the P-key slots, 16 bytes each.
constexpr int kSettingsStart = 0x2000;
constexpr int kPSlots = 0x2110;

} // namespace

class TestCodec : public QObject {
    Q_OBJECT

private slots:
    void frequencyFormat_data();
    void frequencyFormat();
    void frequencyHalvesGoToEven_data();
    void frequencyHalvesGoToEven();
    void channelSlotBytes();
    void offsetFormat_data();
    void offsetFormat();
    void shiftByteRead_data();
    void shiftByteRead();
    void names_data();
    void names();
    void nameReadEndsAtForeignByte_data();
    void nameReadEndsAtForeignByte();
    void vfoAChannelsExchangeSlots();
    void pChannelsByKeyMode_data();
    void pChannelsByKeyMode();
    void stepByTypeCode_data();
    void stepByTypeCode();
    void slotsThatYieldNoRow();
    void settingsTexts_data();
    void settingsTexts();
    void settingsAddresses_data();
    void settingsAddresses();
    void scrambleOnlyForTypeCode3_data();
    void scrambleOnlyForTypeCode3();
    void banks();
    void emptyDataSetLeavesChannelAreasZero();
    void encodingErrors_data();
    void encodingErrors();
    void roundTrip_data();
    void roundTrip();
};

void TestCodec::frequencyFormat_data()
{
    // A frequency is stored as eight BCD digits of 10 Hz units: 145.525 MHz is 14552500 units,
    // written 14 55 25 00, and 999.99999 is the highest eight digits can hold.
    QTest::addColumn<double>("mhz");
    QTest::addColumn<QByteArray>("bcd");
    QTest::newRow("145.525") << 145.525 << QByteArray("14 55 25 00");
    QTest::newRow("446.00625") << 446.00625 << QByteArray("44 60 06 25");
    QTest::newRow("0") << 0.0 << QByteArray("00 00 00 00");
    QTest::newRow("highest") << 999.99999 << QByteArray("99 99 99 99");
}

void TestCodec::frequencyFormat()
{
    QFETCH(double, mhz);
    QFETCH(QByteArray, bcd);
    DataCopy copy = WithRows({Channel(5, mhz)});
    const CloneImage image = Encode(copy);
    // The BCD sits in the slot after its first byte.
    QCOMPARE(Hex(image, kSlot5 + 1, 4), Hex(bcd));
    // The transmit table at 0x1700 has four bytes per channel from channel 1, so channel 5 is at
    // 0x1700 + 16.
    QCOMPARE(Hex(image, 0x1700 + 4 * 4, 4), Hex(bcd));

    const DataCopy read = Decode(image);
    // Both the decoded receive frequency and its FreTx entry must equal the input.
    QCOMPARE(RowOf(read, 5).FreRx, mhz);
    QCOMPARE(read.FreTx[read.FindRow(5)], mhz);
}

void TestCodec::frequencyHalvesGoToEven_data()
{
    // Each value times 100000 is exactly a half: the radio gets the same 10 Hz count the frequency
    // rules work with.
    QTest::addColumn<double>("mhz");
    QTest::addColumn<QByteArray>("bcd");
    QTest::addColumn<double>("readBack");
    // 145.000025 × 100000 = 14500002.5, which rounds half to even to 14500002, written 14 50 00 02
    // and read as 145.00002; 136.000035 gives 13600003.5, which rounds up to 13600004.
    QTest::newRow("145.000025 down to even") << 145.000025 << QByteArray("14 50 00 02") << 145.00002;
    QTest::newRow("136.000035 up to even") << 136.000035 << QByteArray("13 60 00 04") << 136.00004;
    QTest::newRow("446.000065 down to even") << 446.000065 << QByteArray("44 60 00 06") << 446.00006;
}

void TestCodec::frequencyHalvesGoToEven()
{
    QFETCH(double, mhz);
    QFETCH(QByteArray, bcd);
    QFETCH(double, readBack);
    // ToTenHertzUnits must round the same half to an even count as the encoder.
    QCOMPARE(ToTenHertzUnits(mhz) % 2, int64_t(0));
    DataCopy copy = WithRows({Channel(5, mhz)});
    const CloneImage image = Encode(copy);
    QCOMPARE(Hex(image, kSlot5 + 1, 4), Hex(bcd));
    const DataCopy read = Decode(image);
    const double decoded = read.rows[read.FindRow(5)].FreRx;
    // The bit patterns are compared because QCOMPARE on doubles accepts values that are only
    // nearly equal.
    QCOMPARE(std::bit_cast<quint64>(decoded), std::bit_cast<quint64>(readBack));
}

void TestCodec::channelSlotBytes()
{
    ChannelRecord row = Channel(10, 145.525);
    row.Power = 2;
    row.EnCTCSS = 13;
    row.DeCTCSS = 14;
    row.EnCDCSS = 100;
    row.DeCDCSS = 104;
    row.OffsetMode = 1;
    row.DUP = 2;
    row.Offset = 5.0;
    row.WN = 1;
    row.Step = 9;
    row.SQLType = 6;
    row.Scan = 1;
    DataCopy copy = WithRows({row});
    const CloneImage image = Encode(copy);

    // Channel 10's slot at 160 holds power 02, the BCD frequency, the four tone codes in hex (13 →
    // 0D, 100 → 64), a shift byte, the offset 5.0 / 0.025 = 200 = C8 00 low byte first, then WN,
    // Step and SQLType, and a last 00.
    QCOMPARE(Hex(image, 10 * 16, 16), Hex("02 14552500 0D 0E 64 68 05 C800 01 09 06 00"));
    // Channel n owns bit (n − 1) % 8 of byte (n − 1) / 8: channel 10 gives byte 1, bit 1, which is
    // 02, and channel 5 gives byte 0, value 10.
    QCOMPARE(Hex(image, 0x0E50, 2), Hex("00 02"));   // in-use bit of slot 10
    QCOMPARE(Hex(image, 0x0E70, 2), Hex("00 02"));   // scan bit of slot 10

    const DataCopy read = Decode(image);
    QCOMPARE(read.RowCount(), 1 + 8 + 4);            // and the VFO/home slots, and P1-P4
    ChannelRecord expected = row;
    // The decoded row must equal the input except for Name, which reads back as eight spaces here.
    expected.Name = QString(8, QLatin1Char(' '));
    QCOMPARE(read.rows[0], expected);
}

// The offset read back is units × 0.025, which for 24 and 3999 units is not the number that was
// written to the last bit; the decoded doubles are compared bit for bit.
void TestCodec::offsetFormat_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("decoded");
    // 0.6 / 0.025 = 24 = 0x0018, stored 18 00 low byte first, and 24 × 0.025 reads back as
    // 0.6000000000000001.
    QTest::newRow("0.6") << 0.6 << QByteArray("18 00") << 0.6000000000000001;
    QTest::newRow("5.0") << 5.0 << QByteArray("C8 00") << 5.0;
    QTest::newRow("99.975") << 99.975 << QByteArray("9F 0F") << 99.97500000000001;
    QTest::newRow("0.075") << 0.075 << QByteArray("03 00") << 0.07500000000000001;
    QTest::newRow("0") << 0.0 << QByteArray("00 00") << 0.0;
}

void TestCodec::offsetFormat()
{
    QFETCH(double, offset);
    QFETCH(QByteArray, bytes);
    ChannelRecord row = Channel(5, 145.0);
    row.Offset = offset;
    DataCopy copy = WithRows({row});
    const CloneImage image = Encode(copy);
    QFETCH(double, decoded);
    // The offset takes bytes 10 and 11 of the slot.
    QCOMPARE(Hex(image, kSlot5 + 10, 2), Hex(bytes));
    const double read = RowOf(Decode(image), 5).Offset;
    QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(decoded));
}

void TestCodec::shiftByteRead_data()
{
    QTest::addColumn<QByteArray>("shift");
    QTest::addColumn<int>("offsetMode");
    QTest::addColumn<int>("dup");
    // Each row gives a shift byte and the OffsetMode and DUP it must read as; FD and 05 share
    // their low bits and read alike.
    QTest::newRow("mode 1, simplex") << QByteArray("05") << 1 << 2;
    QTest::newRow("high bits ignored") << QByteArray("FD") << 1 << 2;
    QTest::newRow("dup 3") << QByteArray("06") << 0 << 3;
    QTest::newRow("minus") << QByteArray("02") << 0 << 1;
}

void TestCodec::shiftByteRead()
{
    QFETCH(QByteArray, shift);
    QFETCH(int, offsetMode);
    QFETCH(int, dup);
    // An all-zero image in which only slot 5 is marked in use and given a frequency; the shift
    // byte is byte 9 of the slot.
    CloneImage image{};
    Poke(image, 0x0E50, "10");                        // slot 5 in use
    Poke(image, kSlot5 + 1, "14500000");
    Poke(image, kSlot5 + 9, shift.constData());
    const ChannelRecord row = RowOf(Decode(image), 5);
    QCOMPARE(row.OffsetMode, offsetMode);
    QCOMPARE(row.DUP, dup);
}

void TestCodec::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("readBack");
    // Names sit at 0x1000 with eight bytes per channel from channel 1. Only six characters are
    // written, padded with spaces and followed by two zero bytes, and reading pads them back to
    // eight.
    QTest::newRow("four characters") << "ab-1" << QByteArray("61 62 2D 31 20 20 00 00") << "ab-1    ";
    QTest::newRow("cut to six") << "ABCDEFGH" << QByteArray("41 42 43 44 45 46 00 00") << "ABCDEF  ";
    QTest::newRow("blank") << "        " << QByteArray("20 20 20 20 20 20 00 00") << "        ";
    QTest::newRow("inner blank kept") << "A B  " << QByteArray("41 20 42 20 20 20 00 00") << "A B     ";
    // A NUL in the name ends it, and the rest of the six bytes are spaces.
    QTest::newRow("cut at NUL") << QString::fromLatin1("AB\0CD", 5) << QByteArray("41 42 20 20 20 20 00 00")
                                << "AB      ";
}

void TestCodec::names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    QFETCH(QString, readBack);
    ChannelRecord row = Channel(5, 145.0);
    row.Name = name;
    DataCopy copy = WithRows({row});
    const CloneImage image = Encode(copy);
    QCOMPARE(Hex(image, 0x1000 + 4 * 8, 8), Hex(written));
    QCOMPARE(RowOf(Decode(image), 5).Name, readBack);
}

void TestCodec::nameReadEndsAtForeignByte_data()
{
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<QString>("name");
    // Reading stops at the first byte outside the accepted set and blanks the rest: NUL and '#'
    // end the name, a byte above 127 at the start gives all spaces, and the signs and lower case
    // are kept.
    QTest::newRow("NUL") << QByteArray("41 42 00 43 44 20") << "AB      ";
    QTest::newRow("#") << QByteArray("41 42 23 43 44 20") << "AB      ";
    QTest::newRow("above 127") << QByteArray("E9 42 43 44 45 46") << "        ";
    QTest::newRow("signs") << QByteArray("2B 2A 40 2F 2D 7A") << "+*@/-z  ";
}

void TestCodec::nameReadEndsAtForeignByte()
{
    QFETCH(QByteArray, nameBytes);
    QFETCH(QString, name);
    CloneImage image{};
    Poke(image, 0x0E50, "10");
    Poke(image, kSlot5 + 1, "14500000");
    Poke(image, 0x1000 + 4 * 8, nameBytes.constData());
    QCOMPARE(RowOf(Decode(image), 5).Name, name);
}

void TestCodec::vfoAChannelsExchangeSlots()
{
    ChannelRecord vfoAV = Channel(221, 144.0);
    ChannelRecord vfoAU = Channel(222, 430.0);
    vfoAV.Name = QStringLiteral("VFOAV   ");
    vfoAV.Scan = 1;
    DataCopy copy = WithRows({vfoAU, vfoAV});
    const CloneImage image = Encode(copy);
    // Channel 221 goes to the slot at 0x0DE0 and 222 to the one at 0x0DD0, the other way round
    // from their numbers, as the two frequencies show.
    QCOMPARE(Hex(image, 0x0DE0 + 1, 4), Hex("14400000"));
    QCOMPARE(Hex(image, 0x0DD0 + 1, 4), Hex("43000000"));
    // Channels above 220 own no bits, name or transmit frequency.
    QVERIFY(std::all_of(image.begin() + 0x0E50, image.begin() + 0x2000, [](uint8_t b) { return b == 0; }));

    const DataCopy read = Decode(image);
    QCOMPARE(RowOf(read, 221).FreRx, 144.0);
    QCOMPARE(RowOf(read, 222).FreRx, 430.0);
    // Channel 221's name and scan flag are dropped, and its transmit frequency reads as its
    // receive frequency.
    QCOMPARE(RowOf(read, 221).Name, QString(8, QLatin1Char(' ')));
    QCOMPARE(RowOf(read, 221).Scan, 0);
    QCOMPARE(read.FreTx[read.FindRow(221)], 144.0);
}

void TestCodec::pChannelsByKeyMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("freRx");
    // P2 is channel 230. Only key mode 1 reads its frequency from the image; modes 0 and 2 give
    // the default row at 151 MHz.
    QTest::newRow("frequency mode: from the image") << 1 << 145.0;
    QTest::newRow("mode 0: the default row") << 0 << 151.0;
    QTest::newRow("mode 2: the default row") << 2 << 151.0;
}

void TestCodec::pChannelsByKeyMode()
{
    QFETCH(int, mode);
    QFETCH(double, freRx);
    DataCopy copy = WithRows({Channel(230, 145.0)});
    copy.header.Options.P2Mode = static_cast<int16_t>(mode);
    const CloneImage image = Encode(copy);
    // The P2 slot at kPSlots + 16 holds 145 MHz whatever the key mode.
    QCOMPARE(Hex(image, kPSlots + 16 + 1, 4), Hex("14500000"));

    PDefaults defaults = PKeyDefaults();
    defaults[1].Reserved[0] = 77;
    defaults[1].ChNum = 0;       // a default row with no number of its own still lands on P2
    const DataCopy read = Decode(image, 0, defaults);
    const ChannelRecord& p2 = RowOf(read, 230);
    QCOMPARE(p2.FreRx, freRx);
    QCOMPARE(read.FreTx[read.FindRow(230)], freRx);
    // Reserved[0] shows where the row came from: 0 from the image, 77 from the default row.
    QCOMPARE(p2.Reserved[0], mode == 1 ? 0 : 77);
    // The default row is given number 230, so no row 0 appears.
    QCOMPARE(read.FindRow(0), -1);
}

void TestCodec::stepByTypeCode_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stepRead");
    // Step 2 is written as 2 for every type, but types 1 and 2 read it back as 3; other steps read
    // as written.
    QTest::newRow("type 1, 6.25 kHz") << 1 << 2 << 3;
    QTest::newRow("type 2, 6.25 kHz") << 2 << 2 << 3;
    QTest::newRow("type 0, 6.25 kHz") << 0 << 2 << 2;
    QTest::newRow("type 3, 6.25 kHz") << 3 << 2 << 2;
    QTest::newRow("type 1, 12.5 kHz") << 1 << 4 << 4;
}

void TestCodec::stepByTypeCode()
{
    QFETCH(int, typeCode);
    QFETCH(int, step);
    QFETCH(int, stepRead);
    ChannelRecord row = Channel(5, 145.0);
    row.Step = static_cast<int16_t>(step);
    DataCopy copy = WithRows({row});
    const CloneImage image = Encode(copy, static_cast<uint8_t>(typeCode));
    QCOMPARE(int(image[kSlot5 + 13]), step);
    QCOMPARE(RowOf(Decode(image, static_cast<uint8_t>(typeCode)), 5).Step, stepRead);
}

void TestCodec::slotsThatYieldNoRow()
{
    ChannelRecord notInUse = Channel(3, 145.0);
    notInUse.InUse = 0;
    // Rows 3 (not in use), 4 and 5, H-FM 226 and 227 give the cases below.
    DataCopy copy = WithRows({notInUse, Channel(4, 145.0), Channel(5, 145.0), Channel(226, 95.0), Channel(227, 144.0)});
    // FreTx[2] belongs to channel 5, the third row.
    copy.FreTx[2] = 145.6;
    CloneImage image = Encode(copy);
    QCOMPARE(Hex(image, 3 * 16 + 1, 4), Hex("14500000"));   // written, but not marked in use
    QCOMPARE(Hex(image, 0x1700 + 4 * 4, 4), Hex("14560000"));
    Poke(image, 4 * 16 + 1, "FFFFFFFF");                      // erased receive frequency
    Poke(image, 0x0E20 + 1, "FFFFFFFF");                      // the same on H-FM (226)
    Poke(image, 0x1700 + 4 * 4, "FFFFFFFF");                  // erased transmit frequency of 5
    Poke(image, 0x0DF0 + 1, "1A000000");                      // not a decimal digit on VFO-B-FM (223)

    const DataCopy read = Decode(image);
    QList<int> numbers;
    for (int position = 0; position < read.RowCount(); ++position)
        numbers << read.rows[position].ChNum;
    // Empty VFO and home slots read as 0 MHz; erased or garbled ones yield nothing.
    QCOMPARE(numbers, (QList<int>{5, 221, 222, 224, 225, 227, 228, 229, 230, 231, 232}));
    // With its stored transmit frequency erased, channel 5's FreTx reads as its receive frequency,
    // 145.0.
    QCOMPARE(read.FreTx[0], 145.0);
}

void TestCodec::settingsTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("readBack");
    // Passwords are padded with '-' and read back with spaces; a lower-case CW ID is written as
    // given but reads as blanks; in DTMF memories '*' and '#' are stored as bytes 45 and 46 and
    // the rest is filled with '-'.
    QTest::newRow("password of two digits") << "Password" << "12" << 0x2031 << QByteArray("31 32 2D 2D") << "12  ";
    QTest::newRow("empty password") << "Password" << "    " << 0x2031 << QByteArray("2D 2D 2D 2D") << "    ";
    QTest::newRow("CW ID") << "CwId" << "AB1" << 0x2007 << QByteArray("41 42 31 20 20 20") << "AB1   ";
    QTest::newRow("CW ID in lower case") << "CwId" << "ab" << 0x2007 << QByteArray("61 62 20 20 20 20") << "      ";
    QTest::newRow("DTMF memory 1") << "Dtmf1" << "12*#" << 0x2060
                                   << QByteArray("31 32 45 46 2D 2D 2D 2D 2D 2D 2D 2D 2D 2D 2D 2D")
                                   << "12*#------------";
    // DTMF memories are 16 bytes apart from 0x2060, so memory 9 is at 0x2060 + 8 × 16 = 0x20E0.
    QTest::newRow("empty DTMF memory 9") << "Dtmf9" << "" << 0x20E0 << QByteArray(16, '-').toHex()
                                         << "----------------";
}

void TestCodec::settingsTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(QByteArray, written);
    QFETCH(QString, readBack);
    const std::map<QString, QString OptionSettings::*> textFields{
        {QStringLiteral("CwId"), &OptionSettings::CwId}, {QStringLiteral("Password"), &OptionSettings::Password}};
    // "Dtmf9" maps to DtmfMemories[8]; CwId and Password map through textFields.
    const auto textOf = [&](OptionSettings& options) -> QString& {
        if (field.startsWith(QLatin1String("Dtmf")))
            return options.DtmfMemories[field.mid(4).toInt() - 1];
        return options.*textFields.at(field);
    };

    DataCopy copy;
    textOf(copy.header.Options) = text;
    const CloneImage image = Encode(copy);
    QCOMPARE(Hex(image, address, int(QByteArray::fromHex(written).size())), Hex(written));
    DataCopy read = Decode(image);
    QCOMPARE(textOf(read.header.Options), readBack);
}

void TestCodec::settingsAddresses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("address");
    QTest::newRow("first") << "AutoPowerOff" << 0x2000;
    QTest::newRow("before the CW ID") << "Bell" << 0x2006;
    QTest::newRow("DTMF mode") << "DtmfMode" << 0x2010;
    QTest::newRow("CW ID on, out of record order") << "CwIdOn" << 0x201E;
    QTest::newRow("compander, out of record order") << "VoiceCompander" << 0x201F;
    QTest::newRow("after a gap") << "TxSave" << 0x2021;
    QTest::newRow("wide FM") << "Wfm" << 0x2024;
    QTest::newRow("after a second gap") << "WeatherAlert" << 0x2026;
    QTest::newRow("squelch level among the pager fields") << "SqlLevel" << 0x202D;
    QTest::newRow("VFO scan") << "VfoScan" << 0x202E;
    QTest::newRow("password on") << "PasswordOn" << 0x2030;
    QTest::newRow("P1 mode") << "P1Mode" << 0x2100;
    QTest::newRow("P4 menu") << "P4Menu" << 0x2107;
    QTest::newRow("P1 channel") << "P1Channel" << 0x2108;
    QTest::newRow("P4 channel") << "P4Channel" << 0x210B;
}

void TestCodec::settingsAddresses()
{
    QFETCH(QString, field);
    QFETCH(int, address);
    // One field is set to 0x5A, and exactly one byte of the settings area may then hold that
    // value, so a field written twice or at the wrong address fails.
    constexpr int16_t kMark = 0x5A;
    const auto valueOf = [&](OptionSettings& options) -> int16_t& {
        // "P4Channel" gives mid(1, 1) = "4", so PChannel[3].
        if (field.endsWith(QLatin1String("Channel")))
            return options.PChannel[field.mid(1, 1).toInt() - 1];
        return options.*OptionByName(field);
    };

    DataCopy copy;
    valueOf(copy.header.Options) = kMark;
    const CloneImage image = Encode(copy);
    QList<int> marked;
    for (int at = kSettingsStart; at < kPSlots; ++at) {
        if (image[at] == kMark)
            marked << at;
    }
    QCOMPARE(marked, QList<int>{address});
    DataCopy read = Decode(image);
    QCOMPARE(valueOf(read.header.Options), kMark);
}

void TestCodec::scrambleOnlyForTypeCode3_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("written");
    // Only type 3 writes the Scramble value; other types write 0.
    QTest::newRow("type 0") << 0 << 0;
    QTest::newRow("type 1") << 1 << 0;
    QTest::newRow("type 3") << 3 << 1;
}

void TestCodec::scrambleOnlyForTypeCode3()
{
    QFETCH(int, typeCode);
    QFETCH(int, written);
    DataCopy copy;
    copy.header.Options.Scramble = 1;
    const CloneImage image = Encode(copy, static_cast<uint8_t>(typeCode));
    QCOMPARE(int(image[0x201D]), written);
    QCOMPARE(copy.header.Options.Scramble, 1);                // the data set keeps its value
    QCOMPARE(int(Decode(image, 0).header.Options.Scramble), written);   // read whatever the type
}

void TestCodec::banks()
{
    DataCopy copy;
    copy.header.Banks[2][0] = 7;
    copy.header.Banks[2][1] = 225;
    copy.header.Banks[2][2] = 3;
    copy.header.Banks[2][3] = 3;
    copy.header.Banks[9][5] = 220;
    copy.header.Banks[0][0] = 1;
    const CloneImage image = Encode(copy);
    // The encoder also clears the 225 in the caller's data set, not only in the image.
    QCOMPARE(copy.header.Banks[2][1], int16_t(0));          // 225 cannot be in a bank
    // Each bank is a 32-byte bitmap from 0x0EA0 using the channel-bit layout, so channels 3 and 7
    // give 04 | 40 = 44, and channel 220 gives byte 27, bit 3, which is 08.
    QCOMPARE(Hex(image, 0x0EA0, 1), Hex("01"));
    QCOMPARE(Hex(image, 0x0EA0 + 2 * 32, 1), Hex("44"));    // channels 3 and 7
    QCOMPARE(Hex(image, 0x0EA0 + 9 * 32 + 27, 1), Hex("08"));   // channel 220

    // Decoding lists each bank's members in rising order, without the repeated 3, and leaves the
    // remaining slots 0.
    const DataCopy read = Decode(image);
    BankTable expected{};
    expected[0][0] = 1;
    expected[2][0] = 3;
    expected[2][1] = 7;
    expected[9][0] = 220;
    QCOMPARE(read.header.Banks, expected);
}

void TestCodec::emptyDataSetLeavesChannelAreasZero()
{
    DataCopy copy;
    CloneImage image;
    image.fill(0xEE);                                         // whatever an earlier exchange left
    ScriptedPrompter prompter;
    QVERIFY(EncodeImage(image, copy, 0, prompter));
    const auto zero = [](uint8_t b) { return b == 0; };
    // The settings area in between is not checked, since an empty data set still carries settings.
    QVERIFY(std::all_of(image.begin(), image.begin() + kSettingsStart, zero));
    QVERIFY(std::all_of(image.begin() + kPSlots, image.end(), zero));
}

void TestCodec::encodingErrors_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("refused");   // where, the field and the value, as the describer below words them
    // banksEncoded says whether the banks reached the image before the refusal: channel faults
    // stop before banks, settings faults after them.
    QTest::addColumn<bool>("banksEncoded");
    const QString channels = QStringLiteral("SetCommDataByFrequencyError");
    const QString settings = QStringLiteral("SetCommDataByOptionError");
    // The row at position 1 is channel 2 of the data set built in encodingErrors.
    const auto row = [](int position, auto change) { return Fault([=](DataCopy& c) { change(c.rows[position]); }); };

    QTest::newRow("power 300") << row(1, [](ChannelRecord& r) { r.Power = 300; }) << channels << "channel 2: Power = 300" << false;
    QTest::newRow("negative tone") << row(1, [](ChannelRecord& r) { r.EnCTCSS = -1; }) << channels << "channel 2: EnCTCSS = -1" << false;
    QTest::newRow("DUP 4") << row(1, [](ChannelRecord& r) { r.DUP = 4; }) << channels << "channel 2: DUP = 4" << false;
    QTest::newRow("offset mode 2") << row(1, [](ChannelRecord& r) { r.OffsetMode = 2; }) << channels << "channel 2: OffsetMode = 2" << false;
    QTest::newRow("1000 MHz") << row(1, [](ChannelRecord& r) { r.FreRx = 1000.0; }) << channels << "channel 2: FreRx = 1000" << false;
    QTest::newRow("negative frequency") << row(1, [](ChannelRecord& r) { r.FreRx = -0.1; }) << channels << "channel 2: FreRx = -0.1" << false;
    QTest::newRow("offset beyond 16 bits") << row(1, [](ChannelRecord& r) { r.Offset = 1638.4; }) << channels
                                           << "channel 2: Offset = 1638.4" << false;
    QTest::newRow("negative offset") << row(1, [](ChannelRecord& r) { r.Offset = -0.6; }) << channels << "channel 2: Offset = -0.6" << false;
    QTest::newRow("name beyond Latin-1") << row(1, [](ChannelRecord& r) { r.Name = QStringLiteral("A\u263A"); })
                                         << channels << "channel 2: Name = A\u263A" << false;
    QTest::newRow("channel number 0") << row(1, [](ChannelRecord& r) { r.ChNum = 0; }) << channels << "channel 0: ChNum = 0" << false;
    QTest::newRow("channel number 233") << row(1, [](ChannelRecord& r) { r.ChNum = 233; }) << channels << "channel 233: ChNum = 233" << false;
    QTest::newRow("channel number twice") << row(1, [](ChannelRecord& r) { r.ChNum = 1; }) << channels
                                          << "channel 1: ChNum = 1 (a second time)" << false;
    QTest::newRow("transmit frequency 1000 MHz") << Fault([](DataCopy& c) { c.FreTx[1] = 1000.0; }) << channels
                                                 << "channel 2: FreTx = 1000" << false;
    QTest::newRow("row count beyond the table") << Fault([](DataCopy& c) { c.header.RowCount = 233; })
                                                << channels << "the table: RowCount = 233" << false;
    QTest::newRow("settings field -1") << Fault([](DataCopy& c) { c.header.Options.Beep = -1; }) << settings
                                       << "the settings: Beep = -1" << true;
    QTest::newRow("P channel 256") << Fault([](DataCopy& c) { c.header.Options.PChannel[3] = 256; })
                                   << settings << "the settings: P4Channel = 256" << true;
    QTest::newRow("CW ID beyond Latin-1") << Fault([](DataCopy& c) { c.header.Options.CwId = QStringLiteral("\u0100"); })
                                          << settings << "the settings: CwId = \u0100" << true;
    // A password that cannot be sent is named, never shown.
    QTest::newRow("password beyond Latin-1") << Fault([](DataCopy& c) { c.header.Options.Password = QStringLiteral("12\u0100"); })
                                             << settings << "the settings: Password = (not shown)" << true;
}

void TestCodec::encodingErrors()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QFETCH(QString, refused);
    QFETCH(bool, banksEncoded);
    DataCopy copy = WithRows({Channel(1, 145.0), Channel(2, 146.0), Channel(221, 144.0)});
    // Channel 2 in bank 0 sets a bit in the byte at 0x0EA0, so that byte shows whether banks were
    // encoded.
    copy.header.Banks[0][0] = 2;
    fault(copy);

    CloneImage image;
    ScriptedPrompter prompter;
    // Without a describer the prompter shows only the message code.
    QVERIFY(!EncodeImage(image, copy, 0, prompter));
    QCOMPARE(prompter.texts(), QStringList{message});
    QCOMPARE(image[0x0EA0] != 0, banksEncoded);
    // Settings and banks follow only channels that encoded.
    if (!banksEncoded)
        QVERIFY(std::all_of(image.begin() + kSettingsStart, image.begin() + kPSlots, [](uint8_t b) { return b == 0; }));

    // A caller that words the refusal gets its line under the message.
    const auto describe = [](const EncodingRefusal& r) {
        const QString where = r.place == EncodingRefusal::Place::Channel ? QStringLiteral("channel %1").arg(r.channel)
            : r.place == EncodingRefusal::Place::Options                 ? QStringLiteral("the settings")
                                                                         : QStringLiteral("the table");
        return QStringLiteral("%1: %2 = %3").arg(where, r.field, r.value);
    };
    ScriptedPrompter told;
    // With a describer, its line follows the message after CRLF.
    QVERIFY(!EncodeImage(image, copy, 0, told, describe));
    QCOMPARE(told.texts(), QStringList{message + QStringLiteral("\r\n") + refused});
}

void TestCodec::roundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("typeCode");
    // Each seed gives a repeatable random data set, and each row uses another type code.
    QTest::newRow("seed 1, type 0") << 1u << 0;
    QTest::newRow("seed 2, type 1") << 2u << 1;
    QTest::newRow("seed 3, type 2") << 3u << 2;
    QTest::newRow("seed 4, type 3") << 4u << 3;
}

void TestCodec::roundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(int, typeCode);
    QRandomGenerator random(seed);
    // pick draws a whole number from low to high inclusive.
    const auto pick = [&](int low, int high) { return int(random.bounded(low, high + 1)); };
    const auto textOf = [&](const QString& alphabet, int maxLength) {
        QString text;
        for (int length = pick(0, maxLength); length > 0; --length)
            text += alphabet.at(pick(0, int(alphabet.size()) - 1));
        return text;
    };
    const QString nameChars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz -+*@/");

    // Every VFO, home and P channel, and about half of the others, in no particular order.
    QList<int> numbers;
    for (int n = 1; n <= kMaxChannels; ++n) {
        // Channels above kLastBankChannel are always included; the others each with even odds.
        if (n > kLastBankChannel || random.bounded(2))
            numbers << n;
    }
    // numbers was filled in rising order, so sorted keeps the channel-number order in which
    // decoding returns the rows.
    QList<int> sorted = numbers;
    std::shuffle(numbers.begin(), numbers.end(), random);
    DataCopy copy;
    for (const int n : numbers) {
        // Frequencies are whole 10 Hz units up to eight digits, so they fit the BCD exactly.
        ChannelRecord row = Channel(n, pick(0, 99999999) / 100000.0);
        row.Scan = static_cast<int16_t>(pick(0, 1));
        // Offsets are whole 0.025 units over the full 16 bits.
        row.Offset = pick(0, 0xFFFF) * 0.025;
        for (int16_t ChannelRecord::*field : {&ChannelRecord::Power, &ChannelRecord::EnCTCSS, &ChannelRecord::DeCTCSS,
                 &ChannelRecord::EnCDCSS, &ChannelRecord::DeCDCSS, &ChannelRecord::WN, &ChannelRecord::Step,
                 &ChannelRecord::SQLType})
            row.*field = static_cast<int16_t>(pick(0, 255));
        row.OffsetMode = static_cast<int16_t>(pick(0, 1));
        row.DUP = static_cast<int16_t>(pick(0, 3));
        row.Name = PadFixedText(textOf(nameChars, 8), 8);
        copy.AppendRow(row, pick(0, 99999999) / 100000.0);
    }
    OptionSettings& options = copy.header.Options;
    for (const OptionField& field : AllOptionFields())
        options.*field.member = static_cast<int16_t>(pick(0, 255));
    for (int16_t OptionSettings::*mode : kPKeyModes)
        options.*mode = static_cast<int16_t>(pick(0, 2));
    for (int16_t& channel : options.PChannel)
        channel = static_cast<int16_t>(pick(0, 255));
    options.CwId = PadFixedText(textOf(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 6), 6);
    options.Password = PadFixedText(textOf(QStringLiteral("0123456789"), 4), 4);
    for (QString& memory : options.DtmfMemories)
        memory = PadFixedText(textOf(QStringLiteral("0123456789ABCD*#"), 16), 16);
    std::array<std::set<int>, kBankCount> members;
    for (int bank = 0; bank < kBankCount; ++bank) {
        for (int slot = pick(0, 30); slot > 0; --slot) {
            const int n = pick(1, kLastBankChannel);
            // Slots 1 up to at most 30 are filled and slot 0 is left as it was; channels may
            // repeat, so members keeps the set that must come back in rising order.
            copy.header.Banks[bank][slot] = static_cast<int16_t>(n);
            members[bank].insert(n);
        }
    }

    const DataCopy original = copy;
    const CloneImage image = Encode(copy, static_cast<uint8_t>(typeCode));
    DataCopy read;
    // Reserved is filled with 9 beforehand so the comparison can show that decoding leaves the
    // reserved option words alone.
    read.header.Options.Reserved.fill(9);
    DecodeImage(image, read, static_cast<uint8_t>(typeCode), PKeyDefaults());

    // Channels come back in channel-number order, with what the image carries of them.
    QCOMPARE(read.RowCount(), int(numbers.size()));
    const PDefaults defaults = PKeyDefaults();
    for (int position = 0; position < read.RowCount(); ++position) {
        const ChannelRecord& got = read.rows[position];
        const int n = got.ChNum;
        QCOMPARE(n, sorted[position]);
        const int key = n - kFirstPChannel;
        // P keys not in frequency mode come back as the default rows, whatever was encoded.
        if (key >= 0 && original.header.Options.*kPKeyModes[key] != 1) {
            QCOMPARE(got, defaults[key]);
            continue;
        }
        const int at = original.FindRow(n);
        ChannelRecord expected = original.rows[at];
        // Channels above kLastBankChannel own no scan bit, name or transmit frequency, so their
        // Scan reads 0, their name eight spaces and their FreTx equals FreRx.
        const bool ownsExtras = n <= kLastBankChannel;
        if (!ownsExtras)
            expected.Scan = 0;
        // Names come back cut to six characters and padded to eight.
        expected.Name = ownsExtras ? PadFixedText(TrimFixedText(expected.Name).left(6), 8) : QString(8, QLatin1Char(' '));
        if ((typeCode == 1 || typeCode == 2) && expected.Step == 2)
            expected.Step = 3;
        QCOMPARE(got, expected);
        QCOMPARE(read.FreTx[position], ownsExtras ? original.FreTx[at] : expected.FreRx);
    }

    OptionSettings expectedOptions = original.header.Options;
    // Scramble is written only for type 3, so for other types it reads back as 0.
    if (typeCode != 3)
        expectedOptions.Scramble = 0;
    // DTMF memories come back padded to 16 with '-'.
    for (QString& memory : expectedOptions.DtmfMemories)
        memory = PadFixedText(TrimFixedText(memory), 16, QLatin1Char('-'));
    expectedOptions.Reserved.fill(9);
    QCOMPARE(read.header.Options, expectedOptions);

    for (int bank = 0; bank < kBankCount; ++bank) {
        std::array<int16_t, kBankSlots> expected{};
        std::copy(members[bank].begin(), members[bank].end(), expected.begin());
        QCOMPARE(read.header.Banks[bank], expected);
    }
}

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_codec.moc"
