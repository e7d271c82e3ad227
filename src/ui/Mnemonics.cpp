/*
 * Gives captions shortcut letters so that no two share one. The letters already marked in other
 * texts are gathered first. Each caption then takes a free letter in turn, and that letter is
 * recorded so later captions skip it. MarkLabelMnemonics treats a window's button texts and its
 * already marked buddy labels as taken, and rewrites only the unmarked plain-text labels that have
 * a buddy.
 */
#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <optional>

namespace zw7j {

namespace {

// The index of the first letter whose upper case is not in `used`. With `initialsOnly`, a letter
// counts only at the start or after a character that is not a letter or digit, so in "R&D" the D
// is an initial.
std::optional<qsizetype> FreeLetter(const QString& caption, const QSet<QChar>& used, bool initialsOnly)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        const bool initial = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        if (c.isLetter() && (initial || !initialsOnly) && !used.contains(c.toUpper()))
            return i;
    }
    return std::nullopt;
}

// The letter after a single "&" ("&&" is a plain "&"), or a null QChar.
QChar MarkedLetter(const QString& text)
{
    // The loop stops one short of the end, so a trailing "&" marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1);
        ++i;
    }
    return QChar();
}

} // namespace

QStringList WithMnemonics(const QStringList& captions, const QStringList& alreadyMarked)
{
    QSet<QChar> used;
    for (const QString& text : alreadyMarked) {
        if (const QChar letter = MarkedLetter(text); !letter.isNull())
            used.insert(letter.toUpper());
    }
    QStringList marked;
    for (const QString& caption : captions) {
        std::optional<qsizetype> at = FreeLetter(caption, used, true);
        if (!at)
            at = FreeLetter(caption, used, false);
        QString text = caption;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (at) {
            // Example: for "R&D" with R taken, the D at index 2 is chosen and the escaped text is
            // "R&&D". The mark goes in at 2 + 1, giving "R&&&D".
            used.insert(caption.at(*at).toUpper());
            // Each "&" before the letter has become two.
            text.insert(*at + caption.left(*at).count(QLatin1Char('&')), QLatin1Char('&'));
        }
        marked.append(text);
    }
    return marked;
}

void MarkLabelMnemonics(QWidget& window)
{
    QStringList taken;
    // Button texts go in whole; WithMnemonics keeps only those that carry a marked letter.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        taken << button->text();
    QList<QLabel*> unmarked;
    QStringList captions;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->buddy() || label->textFormat() == Qt::RichText)
            continue;
        if (!MarkedLetter(label->text()).isNull()) {
            taken << label->text();
        } else {
            unmarked << label;
            captions << label->text();
        }
    }
    const QStringList marked = WithMnemonics(captions, taken);
    // WithMnemonics returns one text per caption, in order, so marked[i] belongs to unmarked[i].
    for (qsizetype i = 0; i < unmarked.size(); ++i)
        unmarked[i]->setText(marked[i]);
}

} // namespace zw7j
