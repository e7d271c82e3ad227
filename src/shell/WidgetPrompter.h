#pragma once
#include "core/Prompter.h"

#include <QPointer>
#include <QWidget>

namespace zw7j {

// Real message boxes and file dialogs, captioned with the application title and placed over the
// open dialog, else over the main window. Texts always show as plain text: they come from files,
// radios and users.
class WidgetPrompter final : public Prompter {
public:
    explicit WidgetPrompter(QString applicationTitle) : m_title(std::move(applicationTitle)) {}

    Answer ask(const QString& text, Icon icon, Buttons buttons) override;
    // The message box with its check box under the text.
    Answer askWithCheckBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool& checked) override;
    // OK and a button of its own for the offer.
    bool messageOffering(const QString& text, const QString& offer) override;
    // A list dialog the user can select and copy from.
    void showReport(const QString& title, const QString& summary, const QStringList& lines) override;
    std::optional<QString> openFileName(const QString& startFolder, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& startFolder, const QString& filter) override;
    // The toolkit's own save dialog (a native one cannot take a check box), the box under its
    // file type list.
    std::optional<QString> saveFileNameWithOption(const QString& startFolder, const QString& filter,
        const QString& option, bool& checked) override;

    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // What a box or dialog shown now would be placed over: the dialog open over this window,
    // else this window.
    QWidget* dialogParent() const;

private:
    // With a check box under the text when `checked` is given.
    Answer askWithBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool* checked);

    QString m_title;
    QPointer<QWidget> m_mainWindow;
};

} // namespace zw7j
