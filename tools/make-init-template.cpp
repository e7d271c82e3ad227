// Builds the factory data set that every new data set starts from and writes it as a data file:
//   make-init-template OUT.dat
// The shipped resources/Init/QN-80K_0.dat is this program's output.

#include "core/DataSet.h"
#include "core/RadioIdentity.h"
#include "files/DataFile.h"
#include "files/NewDataSet.h"
#include "values/ChannelName.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <optional>
#include <cstdio>

using namespace zw7j;

namespace {

constexpr int16_t kMinus = 1;
constexpr int16_t kSimplex = 2;
constexpr int16_t kLowPower = 0;
constexpr int16_t kHighPower = 2;
constexpr int16_t kTone885 = 9;        // CTCSS list position of 88.5 Hz
constexpr int16_t kTone1000 = 13;      // 100.0 Hz
constexpr int16_t kTransmitTone = 2;   // squelch type "T-Tone": the tone is sent, not decoded
constexpr double kRepeaterOffsetV = 0.6;

struct Channel {
    int16_t ChNum;
    double FreRx;
    const char* name;
    int16_t DUP = kSimplex;
    double Offset = -1.0;   // below 0: the band's usual offset
    int16_t EnCTCSS = 0;
    int16_t SQLType = 0;
    int16_t Power = kHighPower;
};

// Memory channels: the 2 m and 70 cm calling frequencies, a UHF simplex channel, APRS, two
// 2 m repeaters (output frequency, minus 0.6 MHz, access tone) and a broadcast station; then
// the PMS pair of range 1, the VFO, home and P channels.
const Channel kChannels[] = {
    {1, 145.500, "V CALL"},
    {2, 433.500, "U CALL"},
    {3, 446.000, "UHF446"},
    {4, 144.800, "APRS"},
    {5, 145.600, "RPT V1", kMinus, kRepeaterOffsetV, kTone885, kTransmitTone},
    {6, 145.725, "RPT V2", kMinus, kRepeaterOffsetV, kTone1000, kTransmitTone},
    {7, 98.100, "FM 981", kSimplex, -1.0, 0, 0, kLowPower},
    {201, 144.000, ""},
    {202, 146.000, ""},
    {221, 145.500, ""},
    {222, 433.500, ""},
    {223, 98.100, ""},
    {224, 145.000, ""},
    {225, 446.000, ""},
    {226, 98.100, ""},
    {227, 145.500, ""},
    {228, 433.500, ""},
    {229, 145.500, ""},
    {230, 433.500, ""},
    {231, 144.800, ""},
    {232, 446.000, ""},
};

// Bank 1 holds the calling channels.
constexpr std::array<int16_t, 2> kBankOne{1, 2};

std::optional<DataCopy> FactoryDataSet()
{
    const BandLimits limits;
    DataCopy copy;
    copy.header.ModelCode = PadFixedText(kSupportedModel, kModelCodeWidth);
    copy.header.Options = DefaultOptions(OptionSettings{});
    for (const Channel& channel : kChannels) {
        const std::optional<int> band = BandIndexOf(channel.FreRx, limits);
        if (!band || SnapToGrid(channel.FreRx, *band, limits) != channel.FreRx) {
            std::fprintf(stderr, "channel %d: %s MHz is not a channel frequency\n", channel.ChNum,
                qPrintable(FormatFrequency(channel.FreRx)));
            return std::nullopt;
        }
        ChannelRecord row;
        row.ChNum = channel.ChNum;
        row.InUse = 1;
        row.Scan = channel.ChNum <= kLastBankChannel ? 1 : 0;
        row.FreRx = channel.FreRx;
        row.Offset = channel.Offset >= 0 ? channel.Offset : DefaultOffset(channel.FreRx, limits);
        row.Power = channel.Power;
        row.EnCTCSS = channel.EnCTCSS;
        row.DUP = channel.DUP;
        row.SQLType = channel.SQLType;
        row.Name = StoreName(QString::fromLatin1(channel.name));
        // The radio derives a shifted channel's transmit frequency from DUP and Offset; a
        // transmit frequency of its own would make it a split channel.
        copy.AppendRow(row, row.FreRx);
    }
    std::copy(kBankOne.begin(), kBankOne.end(), copy.header.Banks[0].begin());
    return copy;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: make-init-template OUT.dat\n");
        return 2;
    }
    const auto copy = FactoryDataSet();
    if (!copy)
        return 1;
    if (const FileWriteResult written = WriteDataFile(args[0], *copy); !written) {
        std::fprintf(stderr, "%s\n", qPrintable(written.error));
        return 1;
    }
    return 0;
}
