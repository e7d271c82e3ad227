/*
 * Names the bands and reads their limits from a band text such as kBandTextVariant0, one band at a
 * time in index order. If any band cannot be read, the whole result is empty, never a partly
 * filled BandLimits.
 */
#include "values/BandLimits.h"

#include <QLocale>

namespace zw7j {

namespace {
constexpr std::array<const char*, kBandCount> kBandTags{"UHF", "VHF", "FM"};
}

QString BandName(int bandIndex)
{
    return bandIndex >= 0 && bandIndex < kBandCount ? QString::fromLatin1(kBandTags[bandIndex]) : QString();
}

QString BandTextOfVariant(int variant)
{
    return variant == 0 ? kBandTextVariant0 : QString();
}

std::optional<BandLimits> DeriveBandLimits(const QString& bandText)
{
    BandLimits limits;
    const QLocale c = QLocale::c();
    for (int band = 0; band < kBandCount; ++band) {
        const QString tag = QString::fromLatin1(kBandTags[band]) + QLatin1Char('(');
        // Only the first occurrence of each tag is read.
        const qsizetype tagAt = bandText.indexOf(tag);
        if (tagAt < 0)
            return std::nullopt;
        const qsizetype start = tagAt + tag.size();
        // The search for ")" starts after the tag, so the closing bracket of an earlier band is
        // never taken.
        const qsizetype close = bandText.indexOf(QLatin1Char(')'), start);
        if (close < 0)
            return std::nullopt;
        // "400 - 480 MHz": the lower limit before the first blank, the upper one after the second.
        const QStringList words = bandText.mid(start, close - start).split(QLatin1Char(' '));
        if (words.size() < 3)
            return std::nullopt;
        bool lowOk = false;
        bool highOk = false;
        // The C locale reads "." as the decimal point whatever the user's locale. A double blank
        // leaves an empty word, which fails to parse here.
        limits.BandLow[band] = c.toDouble(words[0], &lowOk);
        limits.BandHigh[band] = c.toDouble(words[2], &highOk);
        if (!lowOk || !highOk)
            return std::nullopt;
    }
    return limits;
}

} // namespace zw7j
