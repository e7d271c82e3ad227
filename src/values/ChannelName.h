#pragma once
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace zw7j {

// Characters the radio keeps in a channel name: "0"-"9", "a"-"z", "A"-"Z", the
// blank and "-", "+", "*", "@", "/". Nothing else, nothing above code 127.
bool IsNameChar(QChar c);
bool IsNameChar(uint8_t byte);

// The plain Latin letters a letter the radio cannot show is spelt in ("ü" -> "u", "ß" -> "ss",
// "Æ" -> "AE"); empty for a letter without such a spelling and for what is no letter.
QString PlainSpelling(QChar letter);

// What typing, pasting or importing `c` into a name gives: `c` itself when the radio can show
// it, else its plain spelling; empty (refused) for anything else.
QString NameCharsOf(QChar c);

// A typed or imported name with each letter the radio cannot show written in plain Latin letters
// ("Zürich" -> "Zurich", "Straße" -> "Strasse", "Ærø" -> "AEro"); any other character the radio
// cannot show is dropped.
QString NameInRadioLetters(const QString& text);

// Whether every character of `text` is one a name takes as it is or spells (NameCharsOf).
bool TakesAsName(const QString& text);

// At most six name characters reach the radio.
constexpr int kRadioNameLength = 6;

// The value to store in ChannelRecord::Name for a typed name: TrimFixedText, cut to six
// characters, padded with blanks to six, followed by the two blanks that fill the 8-character
// field. The result is always 8 characters long.
QString StoreName(const QString& typed);

// The name as the grid shows it and the radio receives it: TrimFixedText, cut to six characters.
QString ShowName(const QString& field);

// A name read from the radio image: its bytes up to (not including) the first one that is not a
// name character, at most six.
QString NameFromBytes(QByteArrayView bytes);

} // namespace zw7j
