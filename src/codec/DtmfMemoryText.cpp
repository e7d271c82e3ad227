/*
 * Brings a DTMF memory into the radio's stored form.
 */
#include "codec/DtmfMemoryText.h"

#include "codec/SettingsMap.h"
#include "values/CharConversions.h"
#include "values/FixedText.h"

namespace zw7j {

QString DtmfMemoryAsStored(const QString& memory)
{
    using namespace settings_map;
    // Trimmed and converted, then cut to the width and padded, so a longer text loses its tail.
    return DtmfToDigits(TrimFixedText(memory)).left(kDtmfMemoryWidth).leftJustified(kDtmfMemoryWidth, kDtmfPad);
}

} // namespace zw7j
