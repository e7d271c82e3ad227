#pragma once
#include "lang/LanguageTexts.h"
#include "link/Transport.h"

namespace zw7j {

// The message for a port that would not open: TextId::Message::PortCannotOpen, then a sentence
// that names the device and, where the reason is known, says what to do about it.
QString PortOpenFailureText(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& devicePath);
// That sentence alone, with what to do about a program that often holds new adapters.
QString PortOpenAdvice(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& devicePath);
// What to do about the programs of result.knownHolders; empty when there are none.
QString KnownHolderAdvice(const LanguageTexts& texts, const Transport::OpenResult& result);

} // namespace zw7j
