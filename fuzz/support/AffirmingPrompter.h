#pragma once
#include "core/Prompter.h"

// Says yes to every question (OK, Yes, Retry), so that a harness goes as deep as the input lets
// it; file dialogs are cancelled.
class AffirmingPrompter final : public zw7j::Prompter {
public:
    int questions = 0;

    Answer ask(const QString&, Icon, Buttons buttons) override
    {
        ++questions;
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::Ok:
        case Buttons::OkCancel:
            break;
        }
        return Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
};
