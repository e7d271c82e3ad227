#include "CliPrompter.h"

#include <cstdio>

namespace zw7j {

Prompter::Answer CliPrompter::ask(const QString& text, Icon, Buttons buttons)
{
    QString oneLine = text;
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    std::fprintf(stderr, "%s\n", qPrintable(oneLine));
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::No;
    case Buttons::RetryCancel:
        if (m_retryAnswersLeft > 0) {
            --m_retryAnswersLeft;
            return Answer::Retry;
        }
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

void CliPrompter::showReport(const QString&, const QString& summary, const QStringList& lines)
{
    std::fprintf(stderr, "%s\n", qPrintable(summary));
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

} // namespace zw7j
