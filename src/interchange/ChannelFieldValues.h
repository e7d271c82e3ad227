#pragma once
#include "core/ManyChannelChange.h"

#include <QString>
#include <variant>

namespace zw7j {

class LanguageTexts;

// A channel field's value read from text, the other way round of ChannelFieldTexts: the field by
// the name `show --json` gives it ("Power", "DeCTCSS", without regard to case) and the value as the
// grid shows it ("Low", "12.5 KHz", "88.5", "145.5" for a frequency, "CALL" for a name). List
// entries are matched without regard to case and blanks around them; the language's texts name
// power, scan and offset mode. The value is one the field takes as its editor in the grid could
// give it, or the message (in English) says why there is none: an unknown field, a typed value it
// does not take, an entry not in its list.
using ChannelFieldValueParse = std::variant<ManyChannelFieldValue, QString>;

ChannelFieldValueParse ParseChannelFieldValue(const QString& fieldName, const QString& text, const LanguageTexts& texts);

} // namespace zw7j
