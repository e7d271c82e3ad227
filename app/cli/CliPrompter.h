#pragma once
#include "core/Prompter.h"

#include <QStringList>

namespace zw7j {

// The command line's answers: confirmations go ahead, the save question before a replacement is
// answered No (the command line never edits a data set in place), Retry is answered at most
// `retries` times and then Cancel. Every text is kept, and messages go to standard error.
class CliPrompter final : public Prompter {
public:
    explicit CliPrompter(int retries = 0) : m_retriesLeft(retries) {}

    Answer ask(const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }

    const QStringList& shown() const { return m_shown; }
    // Whether to echo each text to standard error as it comes (off for the final outcome texts
    // that the command prints itself).
    void setEcho(bool echo) { m_echo = echo; }

private:
    int m_retriesLeft;
    bool m_echo = true;
    QStringList m_shown;
};

} // namespace zw7j
