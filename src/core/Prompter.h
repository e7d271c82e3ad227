#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace zw7j {

// Every message box, question and file dialog goes through this interface: the window program
// shows real dialogs, the command line answers by policy, tests answer from a script.
class Prompter {
public:
    enum class Icon { None, Information, Warning, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~Prompter() = default;

    // Texts are always shown as plain text: they come from files, radios and users.
    virtual Answer ask(const QString& text, Icon icon, Buttons buttons) = 0;
    // A path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const QString& startFolder, const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(const QString& startFolder, const QString& filter) = 0;

    // A save dialog with one check box in it (Export CSV's "Add a Banks column"): `checked` is
    // the box's state when the dialog opens and when it closes. Without a window of its own it
    // is the plain save dialog and the box stays as given.
    virtual std::optional<QString> saveFileNameWithOption(const QString& startFolder, const QString& filter,
        const QString& option, bool& checked)
    {
        Q_UNUSED(option);
        Q_UNUSED(checked);
        return saveFileName(startFolder, filter);
    }

    // A question with one check box under its text (the write's "First keep a copy …"):
    // `checked` is the box's state when the question opens and when it closes. Where nobody can
    // tick it, the box stays as given.
    virtual Answer askWithCheckBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool& checked)
    {
        Q_UNUSED(checkBox);
        Q_UNUSED(checked);
        return ask(text, icon, buttons);
    }

    void message(const QString& text, Icon icon = Icon::None) { ask(text, icon, Buttons::Ok); }
    // A message with a second button that offers one more thing to do (`offer`, its label, e.g.
    // "Show Log"). True when the user took the offer. Where nobody can press it, only the
    // message is given.
    virtual bool messageOffering(const QString& text, const QString& offer)
    {
        Q_UNUSED(offer);
        message(text);
        return false;
    }

    // A long result the user may want to keep (an import report, a list of differences): a
    // summary line and the lines under it, which the user can select and copy. Without a
    // window of its own it is one message holding every line.
    virtual void showReport(const QString& title, const QString& summary, const QStringList& lines)
    {
        QStringList all{title, summary};
        all << lines;
        message(all.join(QStringLiteral("\r\n")));
    }
};

} // namespace zw7j
