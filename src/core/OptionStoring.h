#pragma once
#include "core/DataSet.h"
#include "core/OptionSettings.h"

#include <QString>
#include <QStringList>

namespace zw7j {

// The rules the function settings dialog stores its choices by.

// The radio pages with two receive tones and two transmit tones; the two of a pair must differ.
// The other tone of the pair `field` belongs to, or nullptr when `field` is not a pager tone.
const int16_t* PagerPartner(const OptionSettings& work, const int16_t& field);
// True when storing `position` into `field` would make it equal to its pager partner.
bool PagerToneClashes(const OptionSettings& work, const int16_t& field, int position);

// What the VFO scan list offers: the five fixed entries, then "PMS -n" for every range whose
// lower and upper limit channels are both in the channel table.
QStringList VfoScanOffered(const DataCopy& data);
// The VFO scan list offers only the scan ranges that exist, so an entry's position there is not
// its value: the value is the entry's position in the full list (0 for a text not in it).
int16_t VfoScanValue(const QString& offeredText);
// The position in `offered` that shows a stored value: the entry with the full list's text for
// it, else "Band" (position 0), also for a value outside the full list.
int VfoScanShownIndex(const QStringList& offered, int value);

// The texts of the password and CW ID boxes as the record keeps them: trimmed, then padded or
// cut to their widths.
void StoreOptionTexts(OptionSettings& work, const QString& password, const QString& cwId);

// The character a box takes for a typed one: itself, a capital for a small letter, or nothing
// (a null QChar) when the box refuses it. Only printable characters are asked about.
QChar PasswordChar(QChar typed);     // digits
QChar CwIdChar(QChar typed);         // digits and letters, as capitals
QChar DtmfChar(QChar typed);         // digits, "A" to "D" (as capitals), "*", "#" and "-"

} // namespace zw7j
