#pragma once
#include "core/Prompter.h"

#include <QList>
#include <QStringList>
#include <functional>

// A prompter that answers from a script and keeps every question and dialog it was shown.
// Questions beyond the script are answered OK when OK is the only button, else Cancel; file
// dialogs beyond the script are cancelled.
class ScriptedPrompter final : public zw7j::Prompter {
public:
    struct Question {
        QString text;
        Icon icon;
        Buttons buttons;
    };
    struct FileDialog {
        bool save;
        QString startFolder;
        QString filter;
    };

    QList<Answer> answers;
    QList<std::optional<QString>> paths;
    // Runs at each question, before it is answered (to look at the windows at that moment).
    std::function<void(const QString&)> onQuestion;

    QList<Question> asked;
    QList<FileDialog> dialogs;

    Answer ask(const QString& text, Icon icon, Buttons buttons) override
    {
        asked.append({text, icon, buttons});
        if (onQuestion)
            onQuestion(text);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    std::optional<QString> openFileName(const QString& startFolder, const QString& filter) override
    {
        return fileDialog(false, startFolder, filter);
    }

    std::optional<QString> saveFileName(const QString& startFolder, const QString& filter) override
    {
        return fileDialog(true, startFolder, filter);
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Question& question : asked)
            result << question.text;
        return result;
    }

private:
    std::optional<QString> fileDialog(bool save, const QString& startFolder, const QString& filter)
    {
        dialogs.append({save, startFolder, filter});
        return paths.isEmpty() ? std::nullopt : paths.takeFirst();
    }
};
