#pragma once
#include "core/Prompter.h"

#include <QString>

namespace zw7j {

// The command line's answers: confirmations go ahead, the save question before a replacement is
// answered No (the command line never edits a data set in place), Retry is answered at most
// `retryAnswers` times and then Cancel. Nobody is asked, so every text goes to standard error as a
// statement, without its question.
class CliPrompter final : public Prompter {
public:
    explicit CliPrompter(int retryAnswers = 0) : m_retryAnswersLeft(retryAnswers) {}

    Answer ask(const QString& text, Icon icon, Buttons buttons) override;
    // The summary and every line on standard error, one per line.
    void showReport(const QString& title, const QString& summary, const QStringList& lines) override;
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }

private:
    int m_retryAnswersLeft;
};

} // namespace zw7j
