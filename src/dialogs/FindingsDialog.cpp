/*
 * Shows the findings model in a read-only table, with a count line above and an optional note
 * below, and turns a double-click or Enter on a line into findingChosen. The table reads the model
 * directly, so the model's countsChanged signal refreshes the count line and a model reset hides a
 * note that belonged to the old findings. In BeforeWrite mode a question and Write anyway/Cancel
 * buttons end the dialog with accept or reject; in Browse mode there is only Close, which rejects.
 */
#include "dialogs/FindingsDialog.h"

#include "check/FindingsModel.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/ScreenReaderNotice.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zw7j {

namespace {

// Plain text so message text is never taken as markup, and wrapped so long lines stay within the
// dialog's width.
QLabel* PlainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

FindingsDialog::FindingsDialog(FindingsModel& model, const LanguageTexts& texts, Purpose purpose, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_texts(texts)
    , m_list(new QTableView(this))
    , m_counts(PlainLabel(this))
    , m_note(PlainLabel(this))
{
    setObjectName(QStringLiteral("findingsDialog"));
    SetTextId(*this, TextId::Dialog::FindingsCaption);
    auto* layout = new QVBoxLayout(this);
    // The question above the counts appears only before a write; a browsed list has nothing to
    // decide.
    if (purpose == Purpose::BeforeWrite) {
        QLabel* question = PlainLabel(this);
        SetTextId(*question, TextId::Dialog::FindingsBeforeWrite);
        layout->addWidget(question);
    }
    m_counts->setObjectName(QStringLiteral("findingsCounts"));
    layout->addWidget(m_counts);

    m_list->setObjectName(QStringLiteral("findingsList"));
    ReadCurrentItemOnFocus(*m_list);
    SetAccessibleNameId(*m_list, TextId::Dialog::FindingsCaption);
    m_list->setModel(&model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons; the arrows move between the lines.
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The filter catches Enter before the dialog turns it into a default-button press.
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { chooseRow(index.row()); });
    layout->addWidget(m_list, 1);
    m_note->setObjectName(QStringLiteral("findingsNote"));
    m_note->hide();
    layout->addWidget(m_note);

    auto* buttons = new QDialogButtonBox(this);
    if (purpose == Purpose::BeforeWrite) {
        QPushButton* write = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
        write->setObjectName(QStringLiteral("writeAnywayButton"));
        SetTextId(*write, TextId::Dialog::WriteAnyway);
        QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        SetTextId(*cancel, TextId::Cancel);
        // Errors are refused by the radio or changed on the way: going on takes a deliberate choice.
        (model.counts().errors > 0 ? cancel : write)->setDefault(true);
    } else {
        // Close sits in the reject role, so it ends the dialog through rejected and reject.
        buttons->addButton(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ApplyLanguageTexts(*this, texts);

    connect(&model, &FindingsModel::countsChanged, this, &FindingsDialog::showCounts);
    // A reset replaces every finding, so a note about a chosen one no longer applies.
    connect(&model, &FindingsModel::modelReset, m_note, &QLabel::hide);
    showCounts();
    m_list->setFocus();
    // With no findings there is no current line, and Enter then goes on to the dialog.
    if (model.rowCount() > 0)
        m_list->setCurrentIndex(model.index(0, 0));
    resize(760, 360);
}

void FindingsDialog::showNote(const QString& text)
{
    m_note->setText(text);
    m_note->show();
    TellScreenReaderAt(*this, text, false);
}

bool FindingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a line chooses it rather than pressing the default button.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter with no current line is left to the dialog, which presses its default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentIndex().isValid()) {
            chooseRow(m_list->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindingsDialog::chooseRow(int row)
{
    // Rows outside the model are ignored, so a stale index never reaches findingAt.
    if (row < 0 || row >= m_model.rowCount())
        return;
    // A copy: showing the finding may change the data set, and the model with it.
    const Finding finding = m_model.findingAt(row);
    emit findingChosen(finding);
}

void FindingsDialog::showCounts()
{
    const FindingCounts counts = m_model.counts();
    // Example: 2 errors and 1 warning fill FindingsCount with 2, then 1; 0 errors and 0 warnings
    // give FindingsNone instead.
    m_counts->setText(counts.errors + counts.warnings == 0
            ? m_texts.LanguageText(TextId::Dialog::FindingsNone)
            : m_texts.LanguageText(TextId::Dialog::FindingsCount).arg(counts.errors).arg(counts.warnings));
}

} // namespace zw7j
