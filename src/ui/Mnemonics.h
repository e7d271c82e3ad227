#pragma once
#include <QStringList>

namespace zw7j {

// Captions from a language file with a shortcut letter ("&") given to as many as can have one
// without two sharing a letter: in order, each takes the first free initial of its words, else
// its first free letter, else none. The letters the texts in `alreadyMarked` use (an "&" before
// them) are not given again; case does not matter. An "&" already in a caption stays a plain "&".
QStringList WithMnemonics(const QStringList& captions, const QStringList& alreadyMarked = {});

} // namespace zw7j
