#pragma once
#include "core/Prompter.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// A prompter that answers from a script and keeps every question and dialog it was shown.
// Questions beyond the script are answered OK when OK is the only button, else Cancel; file
// dialogs beyond the script are cancelled.
class ScriptedPrompter final : public zw7j::Prompter {
public:
    struct Question {
        QString text;
        Icon icon;
        Buttons buttons;
        qint64 atMs;    // from `clock`, 0 without one
        QString checkBox = {};          // the question's check box, when it has one
        bool checkedWhenShown = false;  // and its state when the question opened
    };
    struct Report {
        QString title;
        QString summary;
        QStringList lines;
    };
    struct FileDialog {
        bool save;
        QString startFolder;
        QString filter;
        QString option;     // the check box of a save dialog that has one
    };

    QList<Answer> answers;
    // Whether a message's offer (messageOffering) is taken; every offer shown is kept.
    bool takeOffers = false;
    QStringList offers;
    QList<std::optional<QString>> paths;
    // The state a save dialog's check box is left in, one per such dialog; beyond the script it
    // is left as it was.
    QList<bool> optionChecks;
    // The same for a question's check box (askWithCheckBox).
    QList<bool> checkBoxes;
    // Runs at each question, before it is answered (to look at the windows at that moment).
    std::function<void(const QString&)> onQuestion;
    // When set, each question notes the time it was asked (for tests that measure delays).
    std::function<qint64()> clock;

    QList<Question> asked;
    QList<FileDialog> dialogs;
    QList<Report> reports;

    Answer ask(const QString& text, Icon icon, Buttons buttons) override
    {
        asked.append({text, icon, buttons, clock ? clock() : qint64(0)});
        if (onQuestion)
            onQuestion(text);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    Answer askWithCheckBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool& checked) override
    {
        const Answer answer = ask(text, icon, buttons);
        asked.last().checkBox = checkBox;
        asked.last().checkedWhenShown = checked;
        if (!checkBoxes.isEmpty())
            checked = checkBoxes.takeFirst();
        return answer;
    }

    bool messageOffering(const QString& text, const QString& offer) override
    {
        offers.append(offer);
        message(text);
        return takeOffers;
    }

    void showReport(const QString& title, const QString& summary, const QStringList& lines) override
    {
        reports.append({title, summary, lines});
    }

    std::optional<QString> openFileName(const QString& startFolder, const QString& filter) override
    {
        return fileDialog(false, startFolder, filter);
    }

    std::optional<QString> saveFileName(const QString& startFolder, const QString& filter) override
    {
        return fileDialog(true, startFolder, filter);
    }

    std::optional<QString> saveFileNameWithOption(const QString& startFolder, const QString& filter,
        const QString& option, bool& checked) override
    {
        dialogs.append({true, startFolder, filter, option});
        if (!optionChecks.isEmpty())
            checked = optionChecks.takeFirst();
        return paths.isEmpty() ? std::nullopt : paths.takeFirst();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Question& question : asked)
            result << question.text;
        return result;
    }

    // How many questions showed `icon`, and only when given, `buttons`.
    int count(Icon icon, std::optional<Buttons> buttons = std::nullopt) const
    {
        int result = 0;
        for (const Question& question : asked) {
            if (question.icon == icon && (!buttons || question.buttons == *buttons))
                ++result;
        }
        return result;
    }

private:
    std::optional<QString> fileDialog(bool save, const QString& startFolder, const QString& filter)
    {
        dialogs.append({save, startFolder, filter, QString()});
        return paths.isEmpty() ? std::nullopt : paths.takeFirst();
    }
};
