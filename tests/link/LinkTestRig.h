#pragma once
// What the link tests share: a program state with short link texts, and the data sets and images
// an exchange is compared with. The scripted user is the shared ScriptedPrompter.

#include "codec/Codec.h"
#include "core/ProgramFolder.h"
#include "lang/IniFile.h"
#include "link/CloneSession.h"
#include "link/Transport.h"
#include "startup/Startup.h"
#include "support/ScriptedPrompter.h"
#include "values/FixedText.h"

#include <QSignalSpy>
#include <memory>

namespace linktest {

using namespace zw7j;

inline const QString kPortText = QStringLiteral("Port cannot open.");
inline const QString kRetryText = QStringLiteral("No answer. Retry?");
inline const QString kReadDone = QStringLiteral("Read done.");
inline const QString kWriteDone = QStringLiteral("Write done.");
inline const QString kReadFailed = QStringLiteral("Read failed.");
inline const QString kWriteFailed = QStringLiteral("Write failed.");
inline const QString kReadCancelled = QStringLiteral("Read cancelled.");
inline const QString kWriteCancelled = QStringLiteral("Write cancelled.");
inline const QString kStopWriting = QStringLiteral("Stop writing?");
inline const QString kBlockAskedTooOften = QStringLiteral("Block %1 asked for too often.");
inline const QString kCheckRetry = QStringLiteral("Check. Retry?");
inline const QString kWriteStoppedEarly = QStringLiteral("The radio may hold part of it.");

// A state after start-up (new data set from the init template) with the link texts above.
inline AppState NewState()
{
    AppState state;
    RunStartup(state, ProgramFolder());
    state.texts = LanguageTexts::FromIni(IniFile::FromText(QStringLiteral(
        "[OTHER]\n2002=%1\n2003=%2\n2004=%3\n2005=%4\n2006=%5\n2007=%6\n4050=%7\n4051=%8\n4052=%9\n"
        "5250=%10\n5251=%11\n5252=%12\n")
            .arg(kPortText, kRetryText, kReadDone, kWriteDone, kReadFailed, kWriteFailed, kReadCancelled,
                kWriteCancelled, kStopWriting, kBlockAskedTooOften, kCheckRetry, kWriteStoppedEarly)));
    return state;
}

// A data set that differs from the new one in rows, names and settings.
inline DataCopy OtherDataSet(const DataCopy& base)
{
    DataCopy copy = base;
    copy.RemoveRow(copy.rows[copy.RowCount() - 1].ChNum);
    ChannelRecord& first = copy.rows[0];
    first.FreRx = 145.525;
    copy.FreTx[0] = 145.525;
    first.Name = PadFixedText(QStringLiteral("RADIO1"), kNameWidth);
    first.Scan = 1 - first.Scan;
    copy.header.Options.Beep = 1 - copy.header.Options.Beep;
    return copy;
}

inline CloneImage Encoded(DataCopy copy, uint8_t typeCode)
{
    ScriptedPrompter quiet;
    CloneImage image{};
    EncodeImage(image, copy, typeCode, quiet);
    return image;
}

// What a read of `image` makes of the working copy `before`.
inline DataCopy Decoded(const CloneImage& image, DataCopy before, uint8_t typeCode, const AppState& state)
{
    DecodeImage(image, before, typeCode, state.PChannelDefaults);
    return before;
}

// The transferred part of an image, for comparisons that print well.
inline QByteArray Transferred(const CloneImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + kCloneFirstBlock, kCloneImageSize - kCloneFirstBlock);
}

// The first difference between two copies, or the empty text.
inline QString DifferenceBetween(const DataCopy& actual, const DataCopy& expected)
{
    if (actual.RowCount() != expected.RowCount())
        return QStringLiteral("RowCount %1, expected %2").arg(actual.RowCount()).arg(expected.RowCount());
    for (int i = 0; i < actual.RowCount(); ++i) {
        if (!(actual.rows[i] == expected.rows[i]) || actual.FreTx[i] != expected.FreTx[i])
            return QStringLiteral("row %1 (channel %2)").arg(i).arg(actual.rows[i].ChNum);
    }
    if (!(actual.header.Options == expected.header.Options))
        return QStringLiteral("options");
    if (actual.header.Banks != expected.header.Banks)
        return QStringLiteral("banks");
    if (actual.header.ModelCode != expected.header.ModelCode || actual.header.BandVariant != expected.header.BandVariant)
        return QStringLiteral("model or band variant");
    return QString();
}

// Runs a read or write of `session` to its outcome, as the progress window would. False when it
// failed or never got past the confirmation.
inline bool RunExchange(CloneSession& session, CloneSession::Mode mode, std::unique_ptr<Transport> transport)
{
    const bool ready = mode == CloneSession::Read ? session.PrepareRead(std::move(transport))
                                                  : session.PrepareWrite(std::move(transport));
    if (!ready)
        return false;
    QSignalSpy finished(&session, &CloneSession::finished);
    session.SendProgram();
    if (finished.isEmpty())
        finished.wait(20000);
    return finished.size() == 1 && finished.first().first().toBool();
}

} // namespace linktest
