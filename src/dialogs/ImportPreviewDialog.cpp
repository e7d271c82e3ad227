/*
 * Builds the import preview: a set of merge choices, a table with one row per incoming channel, an
 * optional tree of notes from reading the file, a summary line and OK/Cancel. Every choice control
 * is wired to updatePlan, which asks PlanMerge for a fresh plan from the incoming channels, the
 * target copy and options(). It then rewrites the place and clash columns, the summary and whether
 * OK is enabled. The dialog keeps references to the incoming list and the target, so both must
 * outlive it; the caller reads options() and plan() after it ends.
 */
#include "dialogs/ImportPreviewDialog.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/DropDownList.h"
#include "ui/ScreenReaderNotice.h"
#include "ui/SpinBox.h"
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"
#include "values/ChannelNumbers.h"
#include "values/Frequency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zw7j {

namespace {

// Column order of the preview table; kPreviewColumns is the count, and the header texts, split on
// '|', must come in this same order.
enum PreviewColumn { FromColumn, NameColumn, FrequencyColumn, PlaceColumn, ClashColumn, kPreviewColumns };

// The bank choice of each entry of the banks list: target, source, none, then the ten banks.
BankChoice BankChoiceOfEntry(int entry)
{
    // The first entries are the kinds themselves in kind order, so the entry index is the kind;
    // max turns the -1 an empty list reports into the first kind. Later entries count banks from
    // just after None: entry None + 3 gives bank 3.
    if (entry <= BankChoice::None)
        return BankChoice{static_cast<BankChoice::Kind>(std::max(entry, 0)), 0};
    return BankChoice{BankChoice::One, entry - BankChoice::None};
}

// The heading of each kind of note, with its count.
int HeadingOf(CsvNoteKind kind)
{
    switch (kind) {
    case CsvNoteKind::Skipped: return TextId::Dialog::ImportLinesSkipped;
    case CsvNoteKind::Changed: return TextId::Dialog::ImportValuesChanged;
    case CsvNoteKind::Name: return TextId::Dialog::ImportNamesChanged;
    case CsvNoteKind::SameName: return TextId::Dialog::ImportNamesMadeSame;
    }
    // Reached only for a kind outside the four cases, such as a value cast from a number.
    return TextId::Dialog::ImportValuesChanged;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const LanguageTexts& texts, const QString& sourceName,
    const std::vector<IncomingChannel>& incoming, const DataCopy& target, bool sourceHasBanks,
    const std::vector<CsvNoteGroup>& onTheWay, QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
    , m_incoming(incoming)
    , m_target(target)
{
    setObjectName(QStringLiteral("ImportPreviewDialog"));
    SetTextId(*this, TextId::Menu::ImportChannelsTitle);
    auto* layout = new QVBoxLayout(this);
    // The intro gets the channel count and the source name; plain text keeps a name holding markup
    // characters from being shown as rich text.
    auto* intro = new QLabel(texts.LanguageText(TextId::Dialog::ImportPreviewIntro).arg(incoming.size()).arg(sourceName), this);
    intro->setObjectName(QStringLiteral("importIntro"));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* choices = new QGridLayout;
    m_byLocation = new QRadioButton(this);
    m_byLocation->setObjectName(QStringLiteral("importByLocation"));
    SetTextId(*m_byLocation, TextId::Dialog::ImportByLocation);
    // Placing by location is the starting choice, so the first-free box starts disabled and is
    // enabled only by the toggle wired below.
    m_byLocation->setChecked(true);
    choices->addWidget(m_byLocation, 0, 0, 1, 2);
    m_intoFree = new QRadioButton(this);
    m_intoFree->setObjectName(QStringLiteral("importIntoFree"));
    SetTextId(*m_intoFree, TextId::Dialog::ImportIntoFree);
    choices->addWidget(m_intoFree, 1, 0);
    m_firstFree = new SpinBox(this);
    m_firstFree->setObjectName(QStringLiteral("importFirstFree"));
    m_firstFree->setRange(1, kLastMemoryChannel);
    m_firstFree->setEnabled(false);
    // The radio button's text names the box for a screen reader.
    SetAccessibleNameId(*m_firstFree, TextId::Dialog::ImportIntoFree);
    choices->addWidget(m_firstFree, 1, 1);
    m_skipDuplicates = new QCheckBox(this);
    m_skipDuplicates->setObjectName(QStringLiteral("importSkipDuplicates"));
    SetTextId(*m_skipDuplicates, TextId::Dialog::ImportSkipDuplicates);
    SetToolTipId(*m_skipDuplicates, TextId::ToolTip::SameOnTheAir);
    choices->addWidget(m_skipDuplicates, 2, 0, 1, 2);
    auto* banksLabel = new QLabel(this);
    SetTextId(*banksLabel, TextId::Dialog::ImportBanksLabel);
    m_banks = new DropDownList(this);
    m_banks->setObjectName(QStringLiteral("importBanks"));
    NameByLabel(*banksLabel, *m_banks);
    for (int id : {TextId::Dialog::ImportBanksTarget, TextId::Dialog::ImportBanksSource, TextId::Dialog::ImportBanksNone})
        m_banks->addItem(texts.LanguageText(id));
    for (int bank = 1; bank <= kBankCount; ++bank)
        m_banks->addItem(texts.LanguageText(TextId::Dialog::ImportBanksOne).arg(bank));
    if (!sourceHasBanks) {
        // A file that does not say which banks its channels are in cannot lend them.
        if (auto* model = qobject_cast<QStandardItemModel*>(m_banks->model()))
            model->item(BankChoice::Source)->setEnabled(false);
    }
    choices->addWidget(banksLabel, 3, 0);
    choices->addWidget(m_banks, 3, 1);
    choices->setColumnStretch(2, 1);
    layout->addLayout(choices);

    m_table = new QTableWidget(static_cast<int>(incoming.size()), kPreviewColumns, this);
    m_table->setObjectName(QStringLiteral("importTable"));
    m_table->setHorizontalHeaderLabels(texts.LanguageText(TextId::Dialog::ImportColumns).split(QLatin1Char('|')));
    SetAccessibleNameId(*m_table, TextId::Menu::ImportChannelsTitle);
    // Tab leaves the table for the next control; the arrows move inside it.
    m_table->setTabKeyNavigation(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReadCurrentItemOnFocus(*m_table);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const IncomingChannel& channel = incoming[static_cast<std::size_t>(row)];
        // A channel read from a file is named by its line (any line above zero); any other by the
        // label of the channel number it comes from.
        const QString from = channel.line > 0 ? QStringLiteral("line %1").arg(channel.line) : ChannelLabel(channel.row.ChNum);
        m_table->setItem(row, FromColumn, new QTableWidgetItem(from));
        m_table->setItem(row, NameColumn, new QTableWidgetItem(ShowName(channel.row.Name)));
        m_table->setItem(row, FrequencyColumn, new QTableWidgetItem(FormatFrequency(channel.row.FreRx)));
        // The place and clash cells start empty but must exist: updatePlan writes into them
        // through item() without a null check.
        m_table->setItem(row, PlaceColumn, new QTableWidgetItem);
        m_table->setItem(row, ClashColumn, new QTableWidgetItem);
    }
    m_table->resizeColumnsToContents();
    // The splitter and the notes tree appear only when reading left notes; neither part can be
    // collapsed out of sight.
    if (onTheWay.empty()) {
        layout->addWidget(m_table, 1);
    } else {
        auto* parts = new QSplitter(Qt::Vertical, this);
        parts->setChildrenCollapsible(false);
        parts->addWidget(m_table);
        parts->addWidget(onTheWayList(onTheWay));
        layout->addWidget(parts, 1);
    }

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    SetOkCancelCaptions(*this, texts);
    ApplyLanguageTexts(*this, texts);

    // Each choice recomputes the whole plan. The first call below fills the place and clash
    // columns and the summary before the dialog is shown, so no screen reader notice is sent for
    // it.
    connect(m_intoFree, &QRadioButton::toggled, m_firstFree, &QWidget::setEnabled);
    connect(m_intoFree, &QRadioButton::toggled, this, &ImportPreviewDialog::updatePlan);
    connect(m_firstFree, &QSpinBox::valueChanged, this, &ImportPreviewDialog::updatePlan);
    connect(m_skipDuplicates, &QCheckBox::toggled, this, &ImportPreviewDialog::updatePlan);
    connect(m_banks, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::updatePlan);
    updatePlan();
    resize(720, 480);
    m_byLocation->setFocus();
}

void ImportPreviewDialog::startWithBanks(BankChoice banks)
{
    // Reverses BankChoiceOfEntry: a single bank sits at None plus its number, any other kind at
    // its own index. An out-of-range entry or the disabled Source entry is not taken and the list
    // keeps its entry; a change of entry reruns updatePlan through the signal wired in the
    // constructor.
    const int entry = banks.kind == BankChoice::One ? BankChoice::None + banks.bank : banks.kind;
    const auto* model = qobject_cast<QStandardItemModel*>(m_banks->model());
    if (entry >= 0 && entry < m_banks->count() && (!model || model->item(entry)->isEnabled()))
        m_banks->setCurrentIndex(entry);
}

QWidget* ImportPreviewDialog::onTheWayList(const std::vector<CsvNoteGroup>& groups)
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(box);
    SetTextId(*label, TextId::Dialog::ImportOnTheWay);
    auto* tree = new QTreeWidget(box);
    tree->setObjectName(QStringLiteral("importOnTheWay"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    label->setBuddy(tree);
    SetAccessibleNameId(*tree, TextId::Dialog::ImportOnTheWay);
    for (const CsvNoteGroup& group : groups) {
        // Each group becomes a branch headed by its kind's text with the group's full count, with
        // one child per kept line.
        auto* branch = new QTreeWidgetItem(tree, {m_texts.LanguageText(HeadingOf(group.kind)).arg(group.count)});
        for (const QString& line : group.lines)
            new QTreeWidgetItem(branch, {line});
        // A long file's notes beyond those kept are counted, not listed.
        if (const int unlisted = group.count - static_cast<int>(group.lines.size()); unlisted > 0 && group.kind != CsvNoteKind::SameName)
            new QTreeWidgetItem(branch, {m_texts.LanguageText(TextId::Dialog::ImportNotListed).arg(unlisted)});
    }
    tree->expandAll();
    // The constructor adds this tree only when there are groups, so the first branch exists and
    // becomes the item a keyboard user lands on.
    tree->setCurrentItem(tree->topLevelItem(0));
    column->addWidget(label);
    column->addWidget(tree, 1);
    return box;
}

MergeOptions ImportPreviewDialog::options() const
{
    // The first-free number is passed in both modes; the bank choice comes from the list entry
    // through BankChoiceOfEntry.
    return MergeOptions{m_intoFree->isChecked() ? MergeMode::Free : MergeMode::Location, m_firstFree->value(),
        m_skipDuplicates->isChecked(), BankChoiceOfEntry(m_banks->currentIndex())};
}

void ImportPreviewDialog::updatePlan()
{
    // The plan is rebuilt from nothing on each change; each placement names, by its incoming
    // index, the table row it fills.
    m_plan = PlanMerge(m_incoming, m_target, options());
    for (const MergePlacement& placement : m_plan.placements) {
        QString clash;
        // One note per row, by precedence: a duplicate of an existing channel, then no place
        // found, then replacing a channel already there. A plain placement leaves the clash text
        // empty, which also clears text left by an earlier plan.
        if (placement.duplicateOf != 0) {
            clash = m_texts.LanguageText(TextId::Dialog::ImportDuplicateOf).arg(ChannelLabel(placement.duplicateOf));
        } else if (placement.place == 0) {
            clash = m_texts.LanguageText(TextId::Dialog::ImportNoPlace);
        } else if (placement.replaces) {
            // The replaced channel is found in the target by its place to show its label, name and
            // frequency; simplified squeezes the double space an empty name leaves.
            const int slot = m_target.FindRow(placement.place);
            const QString name = ShowName(m_target.rows[slot].Name);
            const QString replaced = QStringLiteral("%1 %2 %3").arg(ChannelLabel(placement.place), name, FormatFrequency(m_target.rows[slot].FreRx));
            clash = m_texts.LanguageText(TextId::Dialog::ImportReplaces).arg(replaced.simplified());
        }
        // A channel without a place gets an empty place cell.
        m_table->item(placement.incoming, PlaceColumn)->setText(placement.place != 0 ? ChannelLabel(placement.place) : QString());
        m_table->item(placement.incoming, ClashColumn)->setText(clash);
    }
    // A refusal stands instead of the counts of placed, replaced and duplicate channels, and keeps
    // OK disabled below.
    const QString summary = m_plan.refusal ? *m_plan.refusal
                                           : m_texts.LanguageText(TextId::Dialog::ImportPreviewSummary)
                                                 .arg(m_plan.placed).arg(m_plan.replaced).arg(m_plan.duplicates);
    // A choice that changes the numbers is told them: the screen reader reads only the choice.
    if (isVisible() && summary != m_summary->text())
        TellScreenReaderAt(*m_summary, summary, false);
    m_summary->setText(summary);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_plan.refusal);
}

} // namespace zw7j
