/*
 * A bar for the channel grid with a find box and a go-to box, hidden until startFind or startGoTo
 * shows it and focuses one of the boxes. Enter or the buttons search with FindChannel from the
 * grid's current channel, or read a typed channel label. moveToChannel then switches the view
 * through the ShowView callback when it is needed and moves the grid. A failed search is written
 * to the outcome label and also spoken to a screen reader, and typing in either box clears that
 * label. Escape or the close button hides the bar and returns the focus to the grid.
 */
#include "grid/ChannelFindBar.h"

#include "core/ChannelFind.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/ChannelViews.h"
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"
#include "ui/ScreenReaderNotice.h"
#include "values/ChannelLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace zw7j {

namespace {

// Room for a frequency or a name and then some; a label such as "VFO-B-FM".
constexpr int kFindChars = 16;
constexpr int kGoToChars = 9;

// The label is placed before its box and named as the box's accessible label.
void AddLabelled(QHBoxLayout& layout, QWidget& parent, int textId, QLineEdit& field)
{
    auto* label = new QLabel(&parent);
    SetTextId(*label, textId);
    NameByLabel(*label, field);
    layout.addWidget(label);
    layout.addWidget(&field);
}

QPushButton* AddButton(QHBoxLayout& layout, QWidget& parent, const char* name, int textId)
{
    auto* button = new QPushButton(&parent);
    button->setObjectName(QLatin1String(name));
    SetTextId(*button, textId);
    // Not auto-default, so a button that holds the focus does not also take Enter as a default
    // button would.
    button->setAutoDefault(false);
    layout.addWidget(button);
    return button;
}

} // namespace

ChannelFindBar::ChannelFindBar(ChannelGrid& grid, const AppState& state, ShowView showView, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_state(state)
    , m_showView(std::move(showView))
    , m_findText(new QLineEdit(this))
    , m_goToText(new QLineEdit(this))
    , m_outcome(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    SetAccessibleNameId(*this, TextId::AccessibleName::FindBar);
    m_findText->setObjectName(QStringLiteral("findText"));
    m_goToText->setObjectName(QStringLiteral("goToText"));
    // The width of the digit zero is the character unit for both boxes: the find box gets at least
    // 16 characters and the go-to box at most 9.
    const int charWidth = m_findText->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_findText->setMinimumWidth(kFindChars * charWidth);
    m_goToText->setMaximumWidth(kGoToChars * charWidth + 16);
    m_outcome->setObjectName(QStringLiteral("findOutcome"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    AddLabelled(*layout, *this, TextId::Dialog::FindLabel, *m_findText);
    QPushButton* next = AddButton(*layout, *this, "findNextButton", TextId::Dialog::FindNextButton);
    QPushButton* previous = AddButton(*layout, *this, "findPreviousButton", TextId::Dialog::FindPreviousButton);
    layout->addSpacing(2 * charWidth);
    AddLabelled(*layout, *this, TextId::Dialog::GoToLabel, *m_goToText);
    layout->addWidget(m_outcome, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("findCloseButton"));
    close->setText(QStringLiteral("\u00d7"));
    // The glyph is all the button shows, so the tooltip and the accessible name give it words.
    SetToolTipId(*close, TextId::Dialog::FindClose);
    SetAccessibleNameId(*close, TextId::Dialog::FindClose);
    close->setAutoRaise(true);
    layout->addWidget(close);

    // Enter in the find box is the same as Find Next, searching forward.
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { findNext(true); });
    // Editing either box clears the last outcome, so an old message never stands beside new text.
    connect(m_findText, &QLineEdit::textEdited, m_outcome, &QLabel::clear);
    connect(next, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(false); });
    connect(m_goToText, &QLineEdit::returnPressed, this, &ChannelFindBar::goTo);
    connect(m_goToText, &QLineEdit::textEdited, m_outcome, &QLabel::clear);
    connect(close, &QToolButton::clicked, this, &ChannelFindBar::closeBar);
    hide();
}

void ChannelFindBar::startFind()
{
    show();
    // The box is focused before its text is selected: a box that selects its text as it takes the
    // focus tells a screen reader of the selection first, which then never reads the box's label.
    m_findText->setFocus(Qt::OtherFocusReason);
    m_findText->selectAll();
}

void ChannelFindBar::startGoTo()
{
    show();
    m_goToText->setFocus(Qt::OtherFocusReason);
    m_goToText->selectAll();
}

void ChannelFindBar::findNext(bool forward)
{
    // Blank text does not search; it only refocuses the box. The search gets the text untrimmed,
    // and only the message uses the trimmed text.
    if (m_findText->text().trimmed().isEmpty()) {
        startFind();
        return;
    }
    if (const std::optional<int> found = FindChannel(m_state.data.working, m_findText->text(), m_grid.currentChannel(), forward)) {
        moveToChannel(*found);
        tellFound(*found);
    } else
        showOutcome(m_state.texts.LanguageText(TextId::Dialog::FindNothing).arg(m_findText->text().trimmed()));
}

void ChannelFindBar::goTo()
{
    if (const std::optional<int> chNum = ChannelOfTypedLabel(m_goToText->text())) {
        moveToChannel(*chNum);
        // Unlike a find, a successful go-to moves the focus to the grid.
        m_grid.setFocus(Qt::OtherFocusReason);
    } else {
        showOutcome(m_state.texts.LanguageText(TextId::Dialog::GoToNothing).arg(m_goToText->text().trimmed()));
    }
}

void ChannelFindBar::moveToChannel(int chNum)
{
    // The outcome is cleared even when the channel belongs to no view (view < 0) and nothing
    // moves.
    m_outcome->clear();
    const int view = ViewOfChannel(chNum);
    if (view < 0)
        return;
    // The view is switched first, so that goToChannel finds the channel's row in the grid.
    if (view != m_grid.ChannelView())
        m_showView(view);
    m_grid.goToChannel(chNum);
}

void ChannelFindBar::showOutcome(const QString& text)
{
    SetRunTimeText(*m_outcome, text);
    // A screen reader hears the outcome, not only sees it; the keyboard stays in the box.
    TellScreenReaderAt(*this, text, false);
}

void ChannelFindBar::tellFound(int chNum)
{
    // The keyboard stays in the find box for the next Enter or F3: the screen reader hears the
    // channel found rather than following the grid there.
    const ChannelTableModel& model = m_grid.channelModel();
    const int row = ChannelTableModel::RowOfChannel(chNum);
    const QString name = model.data(model.index(row, ColName)).toString().trimmed();
    // A channel with no name, or only spaces, is announced by its receive frequency instead.
    const QString shown = name.isEmpty() ? model.data(model.index(row, ColFreRx)).toString() : name;
    TellScreenReaderAt(*this, m_state.texts.LanguageText(TextId::ScreenReader::ChannelFound).arg(ChannelLabel(chNum), shown), false);
}

void ChannelFindBar::closeBar()
{
    hide();
    m_grid.setFocus(Qt::OtherFocusReason);
}

void ChannelFindBar::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the bar from any of its children; every other key goes on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        closeBar();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zw7j
