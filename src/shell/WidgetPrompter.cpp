/*
 * Implements Prompter with QMessageBox, QFileDialog and ReportDialog. Every dialog gets its parent
 * from dialogParent. That is the active modal dialog when it belongs to this prompter's main
 * window, else the main window, else the application's active window. Message texts are shown as
 * plain text with CR-LF turned into newlines. Qt's button codes are mapped back to Prompter
 * answers, anything unlisted counting as Cancel. File choices come back as an optional that is
 * empty when the user cancels.
 */
#include "shell/WidgetPrompter.h"

#include "dialogs/ReportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace zw7j {

namespace {

QMessageBox::Icon BoxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::Question: return QMessageBox::Question;
    case Prompter::Icon::Critical: return QMessageBox::Critical;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Prompter::Buttons buttons)
{
    switch (buttons) {
    case Prompter::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompter::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompter::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompter::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Prompter::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Every code not listed here, including Cancel and what a box closed another way returns, answers
// Cancel.
Prompter::Answer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Prompter::Answer::Ok;
    case QMessageBox::Yes: return Prompter::Answer::Yes;
    case QMessageBox::No: return Prompter::Answer::No;
    case QMessageBox::Retry: return Prompter::Answer::Retry;
    default: return Prompter::Answer::Cancel;
    }
}

std::optional<QString> Chosen(const QString& path)
{
    // QFileDialog gives an empty string on cancel, which becomes nullopt.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

QWidget* WidgetPrompter::dialogParent() const
{
    // A dialog open over another of the program's windows (its exchange's progress) is not ours.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        QWidget* opener = modal;
        // Climbs to the top-level window under which the modal dialog is open.
        while (opener->parentWidget())
            opener = opener->parentWidget();
        // A parentless modal counts as its own opener, and with no main window set any modal is
        // taken. A modal over another window is passed over in favour of the main window.
        if (!m_mainWindow || opener == m_mainWindow || opener == modal)
            return modal;
    }
    if (m_mainWindow)
        return m_mainWindow;
    // With no main window set this is the active window; if that is null too, the box opens
    // without a parent.
    return QApplication::activeWindow();
}

Prompter::Answer WidgetPrompter::ask(const QString& text, Icon icon, Buttons buttons)
{
    return askWithBox(text, icon, buttons, QString(), nullptr);
}

Prompter::Answer WidgetPrompter::askWithCheckBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool& checked)
{
    return askWithBox(text, icon, buttons, checkBox, &checked);
}

Prompter::Answer WidgetPrompter::askWithBox(const QString& text, Icon icon, Buttons buttons, const QString& checkBox, bool* checked)
{
    QString shown = text;
    // Texts from files may carry CR-LF; the box gets plain newline breaks instead.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(BoxIcon(icon), m_title, shown, BoxButtons(buttons), dialogParent());
    box.setTextFormat(Qt::PlainText);
    if (checked) {
        // The message box owns the check box as its parent, so it is still alive when it is read
        // back after exec.
        auto* option = new QCheckBox(checkBox, &box);
        option->setObjectName(QStringLiteral("questionOption"));
        option->setChecked(*checked);
        box.setCheckBox(option);
    }
    // A yes-or-no question asks before something that cannot be undone: Enter keeps things as they are.
    if (buttons == Buttons::YesNo)
        box.setDefaultButton(QMessageBox::No);
    const int button = box.exec();
    if (checked)
        *checked = box.checkBox()->isChecked();
    // A box with only OK that is closed another way has still been acknowledged.
    return buttons == Buttons::Ok ? Answer::Ok : AnswerOf(button);
}

bool WidgetPrompter::messageOffering(const QString& text, const QString& offer)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, m_title, shown, QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    // ActionRole places the offer beside OK. Only clicking it returns true, and Enter presses OK.
    QPushButton* take = box.addButton(offer, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == take;
}

void WidgetPrompter::showReport(const QString& title, const QString& summary, const QStringList& lines)
{
    ReportDialog dialog(title, summary, lines, dialogParent());
    dialog.exec();
}

std::optional<QString> WidgetPrompter::openFileName(const QString& startFolder, const QString& filter)
{
    return Chosen(QFileDialog::getOpenFileName(dialogParent(), QString(), startFolder, filter));
}

std::optional<QString> WidgetPrompter::saveFileName(const QString& startFolder, const QString& filter)
{
    return Chosen(QFileDialog::getSaveFileName(dialogParent(), QString(), startFolder, filter));
}

std::optional<QString> WidgetPrompter::saveFileNameWithOption(const QString& startFolder, const QString& filter,
    const QString& option, bool& checked)
{
    QFileDialog dialog(dialogParent(), QString(), startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The non-native dialog has a Qt layout the check box can be added to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = new QCheckBox(option, &dialog);
    box->setObjectName(QStringLiteral("fileDialogOption"));
    box->setChecked(checked);
    // The check box spans a new last row under the existing grid; if the layout is not a grid, no
    // box is shown.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    // On cancel, or when nothing is selected, the caller's checked flag stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The check box state is written back only when a file was chosen.
    checked = box->isChecked();
    return Chosen(dialog.selectedFiles().constFirst());
}

} // namespace zw7j
