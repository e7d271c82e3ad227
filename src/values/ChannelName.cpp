/*
 * Turns typed, imported or read text into characters a radio channel name can hold. IsNameChar
 * fixes the allowed ASCII set. PlainSpelling looks a letter up in kOwnLetters and otherwise falls
 * back to Unicode compatibility decomposition. NameCharsOf, NameInRadioLetters and TakesAsName
 * build on these, while StoreName, ShowName and NameFromBytes produce the stored 8-character and
 * shown 6-character forms.
 */
#include "values/ChannelName.h"

#include "values/ChannelNumbers.h"
#include "values/FixedText.h"

#include <algorithm>
#include <array>

namespace zw7j {

bool IsNameChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u > 127)
        return false;
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == ' ' || u == '-'
        || u == '+' || u == '*' || u == '@' || u == '/';
}

bool IsNameChar(uint8_t byte)
{
    // The byte is taken as a Latin-1 code point, so every byte above 127 is refused.
    return IsNameChar(QChar(static_cast<char16_t>(byte)));
}

namespace {

// Letters that are not a plain letter with marks, and so have no decomposition to take it from.
struct LetterSpelling {
    char16_t letter;
    const char* spelling;
};
// Looked up before decomposition, since these letters have no decomposition that yields plain
// letters.
constexpr std::array<LetterSpelling, 16> kOwnLetters{{
    {u'\u00DF', "ss"}, {u'\u1E9E', "SS"}, {u'\u00C6', "AE"}, {u'\u00E6', "ae"}, {u'\u0152', "OE"},
    {u'\u0153', "oe"}, {u'\u00D8', "O"}, {u'\u00F8', "o"}, {u'\u0110', "D"}, {u'\u0111', "d"},
    {u'\u0141', "L"}, {u'\u0142', "l"}, {u'\u00DE', "TH"}, {u'\u00FE', "th"}, {u'\u00F0', "d"},
    {u'\u0131', "i"},
}};

} // namespace

QString PlainSpelling(QChar letter)
{
    // A letter the radio already shows gets an empty spelling here; NameCharsOf keeps such letters
    // itself.
    if (!letter.isLetter() || IsNameChar(letter))
        return QString();
    const auto own = std::find_if(kOwnLetters.begin(), kOwnLetters.end(),
        [letter](const LetterSpelling& entry) { return entry.letter == letter.unicode(); });
    if (own != kOwnLetters.end())
        return QLatin1String(own->spelling);
    // A letter with marks ("ü", "ǖ", a full-width "Ａ") decomposes into its plain letters.
    QString spelling;
    // NFKD splits "ü" into "u" plus a combining mark, which is no letter and is dropped. A letter
    // with no Latin parts gives the empty text.
    for (QChar part : QString(letter).normalized(QString::NormalizationForm_KD)) {
        if (part.isLetter() && IsNameChar(part))
            spelling.append(part);
    }
    return spelling;
}

QString NameCharsOf(QChar c)
{
    return IsNameChar(c) ? QString(c) : PlainSpelling(c);
}

QString NameInRadioLetters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        result.append(NameCharsOf(c));
    return result;
}

bool TakesAsName(const QString& text)
{
    // True for an empty text, as all_of holds on an empty range.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return !NameCharsOf(c).isEmpty(); });
}

QString StoreName(const QString& typed)
{
    // Trimmed first so trailing blanks take no room among the six: "Home1  " becomes "Home1", then
    // "Home1 " at six and "Home1   " at eight.
    const QString name = PadFixedText(TrimFixedText(typed), kRadioNameLength);
    return PadFixedText(name, kNameWidth);
}

QString ShowName(const QString& field)
{
    return TrimFixedText(field).left(kRadioNameLength);
}

QString NameFromBytes(QByteArrayView bytes)
{
    const QByteArrayView stored = bytes.first(std::min<qsizetype>(bytes.size(), kRadioNameLength));
    const auto end = std::find_if_not(stored.begin(), stored.end(),
        [](char byte) { return IsNameChar(static_cast<uint8_t>(byte)); });
    // Stops at a NUL or any other byte outside the name set. Every kept byte is ASCII, so Latin-1
    // decoding reads it unchanged.
    return QString::fromLatin1(stored.first(end - stored.begin()));
}

} // namespace zw7j
