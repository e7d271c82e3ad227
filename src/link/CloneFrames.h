#pragma once
#include "codec/CloneImage.h"
#include "values/Bands.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zw7j {

// The clone protocol's frames. Everything travels at 9600 baud 8N1, and the programming cable
// returns every byte the PC sends: the receive buffer always starts with a copy of the last
// request (the echo), then comes the radio's answer.

namespace frame {

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kResendRequest = 0x0A;   // the radio wants the same write block again
inline constexpr uint8_t kIdentRequestByte = 0x02;

// Constant expressions, so that tables built before main() see them filled in.
inline constexpr QByteArrayView kProgramRequest("PROGRAM");
inline constexpr QByteArrayView kProgramAck("QX\x06");
inline constexpr int kProgramAckSize = int(kProgramAck.size());
inline constexpr QByteArrayView kIdentRequest("\x02");
inline constexpr QByteArrayView kEndRequest("END");

// Read request: 'R', address high, address low, block length.
inline constexpr uint8_t kReadRequestMarker = 'R';
inline constexpr int kReadRequestSize = 4;

// Block frame, sent by the radio in a read and by the PC in a write:
//   0     'W'
//   1-2   address, high byte first
//   3     number of data bytes (16)
//   4-19  the image bytes at that address
//   20    checksum: bytes 1-19 summed, modulo 256
//   21    0x06
inline constexpr uint8_t kBlockMarker = 'W';
inline constexpr int kBlockAddressHigh = 1;
inline constexpr int kBlockAddressLow = 2;
inline constexpr int kBlockLength = 3;
inline constexpr int kBlockData = 4;
inline constexpr int kBlockChecksum = 20;
inline constexpr int kBlockEnd = 21;
inline constexpr int kBlockFrameSize = 22;
// Marker, address, length before the data; checksum and 0x06 after it.
inline constexpr int kBlockFrameOverhead = kBlockFrameSize - kCloneBlockSize;

// Identity frame, the answer to 0x02:
//   0     'I'
//   1-7   model code; ends before the first 0x00 or 0xFF
//   8     band variant: the radio's band plan
//   9-12  version; bytes 0x00 and 0xFF are left out
//   13    not used
//   14    type code
//   15    0x06
inline constexpr uint8_t kIdentMarker = 'I';
inline constexpr int kIdentModel = 1;
inline constexpr int kIdentModelSize = 7;
inline constexpr int kIdentBand = 8;
inline constexpr int kIdentVersion = 9;
inline constexpr int kIdentVersionSize = 4;
inline constexpr int kIdentType = 14;
inline constexpr int kIdentEnd = 15;
inline constexpr int kIdentFrameSize = 16;

} // namespace frame

// The PC's requests and what each is answered with after its echo.
enum class Request { Program, Ident, ReadBlock, WriteBlock, End };
// The kinds of answer the checks recognise, in the order they are tried.
enum class AnswerKind { None, Ack, ResendRequest, ProgramAck, Ident, ReadBlock };

struct RequestRule {
    int answerLength;
    std::array<AnswerKind, 2> accepted;   // AnswerKind::None fills an unused place
};
RequestRule RuleOf(Request request);

// The radio's identity as its frame gave it.
struct RadioIdent {
    QString RadioModelCode = QStringLiteral("QN-80K");
    uint8_t RadioBandVariant = 0;
    QString RadioBandText = kBandTextVariant0;
    QString RadioVersion = QStringLiteral("V100");
    uint8_t RadioTypeCode = 0;
};

// Sum of the bytes from `first` up to the third-last, modulo 256, written to (or compared with)
// the second-last byte.
void AddChecksum(QByteArray& frame, int first);
bool VerifyChecksum(const QByteArray& frame, int first);

QByteArray ReadBlockRequest(int address);
QByteArray BuildBlockFrame(const CloneImage& image, int address);
QByteArray BuildIdentFrame(const QByteArray& modelCode, uint8_t bandVariant, const QByteArray& version,
    uint8_t typeCode, char padding = '\0');

// The checks on everything received after a request; `echoLength` is the request's length.
bool CheckAck(const QByteArray& received, int echoLength);
bool CheckResendRequest(const QByteArray& received, int echoLength);
bool CheckProgramAck(const QByteArray& received, int echoLength);
std::optional<RadioIdent> ParseIdent(const QByteArray& received, int echoLength);
bool CheckReadBlock(const QByteArray& received, int echoLength, int commAddress);
// The first check that accepts, in the order above.
AnswerKind ClassifyAnswer(const QByteArray& received, int echoLength, int commAddress);

// The 16 data bytes of a checked block frame into the image at `address`.
void StoreReadBlock(CloneImage& image, const QByteArray& received, int echoLength, int address);

} // namespace zw7j
