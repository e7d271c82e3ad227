/*
 * Checks every bank entry against the channel rows. An entry outside the bank channels is an
 * error. A repeat within one bank is a warning, and so is an entry whose channel has no row.
 */
#include "check/CheckParts.h"

#include "values/ChannelLabel.h"

#include <bitset>

namespace zw7j::check_parts {

void CheckBanks(const DataCopy& copy, QList<Finding>& out)
{
    // These are the channel numbers that have a row. Rows past kMaxChannels and out-of-range
    // numbers are ignored, so a bad table never indexes outside the bitset.
    std::bitset<kMaxChannels + 1> inUse;
    for (int i = 0; i < copy.RowCount() && i < kMaxChannels; ++i) {
        const int chNum = copy.rows[i].ChNum;
        if (chNum >= 1 && chNum <= kMaxChannels)
            inUse.set(chNum);
    }
    const QString field = QStringLiteral("Banks");
    for (int bank = 1; bank <= kBankCount; ++bank) {
        std::bitset<kLastBankChannel + 1> held;
        for (const int chNum : copy.header.Banks[bank - 1]) {
            // A zero entry is skipped without a finding.
            if (chNum == 0)
                continue;
            if (chNum < 0 || chNum > kLastBankChannel) {
                // The image has bank bits for the memory and scan-limit channels only.
                Add(out, Severity::Error, kNoChannel, field,
                    QStringLiteral("Bank %1 holds %2, which is not a memory or scan-limit channel; the radio would not get it")
                        .arg(bank)
                        .arg(chNum),
                    bank);
            } else if (held.test(chNum)) {
                Add(out, Severity::Warning, chNum, field,
                    QStringLiteral("Bank %1 holds channel %2 twice").arg(bank).arg(ChannelLabel(chNum)), bank);
            } else {
                // Only the first occurrence is checked for a row, so a channel named twice gives a
                // single "not in use" warning.
                held.set(chNum);
                if (!inUse.test(chNum)) {
                    Add(out, Severity::Warning, chNum, field,
                        QStringLiteral("Bank %1 holds channel %2, which is not in use").arg(bank).arg(ChannelLabel(chNum)), bank);
                }
            }
        }
    }
}

} // namespace zw7j::check_parts
