#pragma once
#include <QStringList>

class QWidget;

namespace zw7j {

// Captions from a language file with a shortcut letter ("&") given to as many as can have one
// without two sharing a letter: in order, each takes the first free initial of its words, else
// its first free letter, else none. The letters the texts in `alreadyMarked` use (an "&" before
// them) are not given again; case does not matter. An "&" already in a caption stays a plain "&".
QStringList WithMnemonics(const QStringList& captions, const QStringList& alreadyMarked = {});

// Gives each label of `window` that names a field (it has a buddy) and has no shortcut letter yet
// one, as WithMnemonics does, in the order the labels were made, leaving out the letters its
// buttons and already marked labels use: Alt and the letter then moves to the field.
void MarkLabelMnemonics(QWidget& window);

} // namespace zw7j
