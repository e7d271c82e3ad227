#pragma once
#include "core/BankTable.h"
#include "core/ChannelRecord.h"
#include "core/OptionSettings.h"
#include "core/RadioIdentity.h"

#include <QString>
#include <array>

namespace zw7j {

constexpr int kModelCodeWidth = 8;

// The fixed part of a copy of the data set.
struct DataHeader {
    QString ModelCode = QString(kModelCodeWidth, QLatin1Char(' '));
    int16_t BandVariant = 0;
    OptionSettings Options;
    int16_t RowCount = 0;
    BankTable Banks{};
};

// One complete copy: header, up to 232 rows in the order they were added (not sorted), and the
// transmit frequency of each row in the parallel table. Slots at or beyond RowCount keep whatever
// they last held; a few operations rely on that (a reused slot keeps its reserved words).
struct DataCopy {
    DataHeader header;
    std::array<ChannelRecord, kMaxChannels> rows{};
    std::array<double, kMaxChannels> FreTx{};

    int RowCount() const { return header.RowCount; }

    // Slot 0 … RowCount-1 of the row with that channel number, or -1.
    int FindRow(int chNum) const;
    bool RowExists(int chNum) const { return FindRow(chNum) >= 0; }
    // Callers never append beyond 232 rows: a channel number occurs at most once.
    void AppendRow(const ChannelRecord& row, double freTx);
    // Removes the row, keeping the order of the others; nothing happens for an absent number.
    void RemoveRow(int chNum);
    int CountMemoryChannels() const;
    // Exchanges the channel numbers 221 and 222 of every row (the file convention).
    void SwapVfoANumbers();
};

// The working copy that every editor changes, and the saved copy of the last save, open,
// read or new data set. The data set is modified exactly when the two differ.
struct DataSet {
    DataCopy working;
    DataCopy SavedCopy;

    // Stamps the working header with the program's model and band variant, then copies it
    // with its rows to the saved copy.
    void CommitToSaved(const RadioIdentity& identity);
    // Copies the saved copy to the working copy; the band variant of the saved header becomes
    // the program's, with its band text and limits. False (and the identity's band limits
    // unchanged) when the variant has no band plan.
    bool RestoreFromSaved(RadioIdentity& identity);
    bool IsModified(int16_t programBandVariant) const;
};

} // namespace zw7j
