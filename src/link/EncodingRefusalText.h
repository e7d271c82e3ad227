#pragma once
#include "codec/Codec.h"
#include "lang/LanguageTexts.h"

namespace zw7j {

// The line under an encoder's message that names the channel (or the settings), the field and
// the value the radio cannot take, in the language's words.
DescribeRefusal RefusalDescriber(const LanguageTexts& texts);

} // namespace zw7j
