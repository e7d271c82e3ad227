#pragma once
#include "lang/LanguageTexts.h"
#include "link/Transport.h"

namespace zw7j {

// The message for a port that would not open: text 2002, and for a refusal or a port held by
// another program one more sentence on what to do about it.
QString PortOpenFailureText(const LanguageTexts& texts, const Transport::OpenResult& result);

} // namespace zw7j
