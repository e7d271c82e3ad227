/*
 * Turns the prompter's questions into lines on standard error and fixed answers for the command
 * line. ask removes the question sentences from the text with Statement, prints what is left
 * through PrintLine, and picks its answer from the button set. RetryCancel uses up the count given
 * at construction before it answers Cancel. showReport prints the summary and every line unchanged
 * apart from terminal escaping.
 */
#include "CliPrompter.h"

#include "values/EchoedText.h"

#include <QRegularExpression>
#include <cstdio>

namespace zw7j {

namespace {

// Nobody is asked on the command line, so a question's own sentence ("Do you wish to
// continue?", "Retry?") is left out and only what it states is printed.
QString Statement(const QString& text)
{
    // Splits at whitespace that follows ".", "!" or "?" (the lookbehind keeps the mark with its
    // sentence) and at a line break with or without "\r". For example, "Port busy. Retry?" becomes
    // "Port busy." and "Retry?".
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+|\\r?\\n"));
    QStringList kept;
    for (const QString& sentence : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
        // A sentence ending in "?" is dropped, so in that example only "Port busy." is kept.
        if (!sentence.trimmed().endsWith(QLatin1Char('?')))
            kept << sentence.trimmed();
    }
    return kept.join(QLatin1Char(' '));
}

void PrintLine(const QString& line)
{
    // Text made only of questions leaves an empty statement, and that prints nothing instead of a
    // blank line.
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(EscapedForTerminal(line)));
}

} // namespace

Prompter::Answer CliPrompter::ask(const QString& text, Icon, Buttons buttons)
{
    const QString statement = Statement(text);
    switch (buttons) {
    case Buttons::Ok: {
        // Plain Ok messages keep every sentence, questions included. Only "\r\n" pairs become
        // spaces; a bare "\n" stays in the printed line.
        QString oneLine = text;
        PrintLine(oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return Answer::Ok;
    }
    case Buttons::OkCancel:
        PrintLine(statement);
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        PrintLine(statement);
        return Answer::No;
    case Buttons::RetryCancel:
        // Each Retry uses one from the count, so CliPrompter(2) answers Retry, Retry, then Cancel
        // on every later call.
        if (m_retryAnswersLeft > 0) {
            --m_retryAnswersLeft;
            PrintLine(statement + QStringLiteral(" Trying again."));
            return Answer::Retry;
        }
        PrintLine(statement);
        return Answer::Cancel;
    }
    // Reached only for a Buttons value outside the cases above.
    return Answer::Cancel;
}

void CliPrompter::showReport(const QString&, const QString& summary, const QStringList& lines)
{
    std::fprintf(stderr, "%s\n", qPrintable(EscapedForTerminal(summary)));
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qPrintable(EscapedForTerminal(line)));
}

} // namespace zw7j
