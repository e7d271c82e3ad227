/*
 * Keeps a status bar label showing the memory channels in use and, when more than one row is
 * selected, how many are selected. It recounts after every history change and every grid selection
 * change, and once at construction.
 */
#include "shell/ChannelCountPanel.h"

#include "core/AppState.h"
#include "grid/ChannelGrid.h"
#include "lang/TextIds.h"
#include "shell/EditHistory.h"

#include <QItemSelectionModel>

namespace zw7j {

ChannelCountPanel::ChannelCountPanel(const AppState& state, const EditHistory& history, const ChannelGrid& grid, QWidget* parent)
    : QLabel(parent)
    , m_state(state)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("statusChannelCount"));
    // Plain text, so the language texts show as written, even if they look like markup.
    setTextFormat(Qt::PlainText);
    connect(&history, &EditHistory::changed, this, &ChannelCountPanel::showCounts);
    connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChannelCountPanel::showCounts);
    showCounts();
}

void ChannelCountPanel::showCounts()
{
    // Counted afresh from the working data on each call.
    QString text = m_state.texts.LanguageText(TextId::Dialog::ChannelsInUse).arg(m_state.data.working.CountMemoryChannels());
    // One selected row is only where the cursor is; several are a choice worth counting.
    const std::size_t selected = m_grid.selectedChannels().size();
    if (selected > 1)
        text += QStringLiteral(" \u00b7 ") + m_state.texts.LanguageText(TextId::Dialog::ChannelsSelected).arg(selected);
    setText(text);
}

} // namespace zw7j
