#include "shell/CheckCommands.h"

#include "check/DataSetCheck.h"
#include "check/FindingPlace.h"
#include "dialogs/FindingFieldLabel.h"
#include "grid/ChannelGrid.h"
#include "grid/ChannelTableModel.h"
#include "grid/ChannelViews.h"
#include "lang/TextIds.h"
#include "shell/EditHistory.h"
#include "shell/FindingsCountButton.h"

#include <algorithm>
#include <optional>

namespace zw7j {

namespace {

// The view that shows the channel, or -1.
int ViewOf(int chNum)
{
    for (int view = 0; view < static_cast<int>(kChannelViews.size()); ++view) {
        if (ViewShowsChannel(view, chNum))
            return view;
    }
    return -1;
}

} // namespace

CheckCommands::CheckCommands(AppState& state, EditHistory& history, ChannelGrid& grid, Places places, QWidget* window)
    : QObject(window)
    , m_state(state)
    , m_grid(grid)
    , m_places(std::move(places))
    , m_window(window)
    , m_button(new FindingsCountButton(state.texts, window))
{
    m_model.setFieldLabels([&texts = state.texts](const Finding& finding) { return FindingFieldLabel(finding, texts); });
    connect(&m_model, &FindingsModel::countsChanged, m_button, &FindingsCountButton::showCounts);
    connect(m_button, &FindingsCountButton::clicked, this, &CheckCommands::ShowList);
    // Every change of the data set passes the history's one signal: the check runs once for each.
    connect(&history, &EditHistory::changed, this, &CheckCommands::refresh);
    connect(&history, &EditHistory::cleared, this, [this] { m_acceptedWarnings.clear(); });
    refresh();
}

CheckCommands::~CheckCommands() = default;

void CheckCommands::refresh()
{
    m_model.setFindings(CheckDataSet(m_state.data.working, m_state.identity.limits));
}

void CheckCommands::ShowList()
{
    if (!m_list) {
        m_list = new FindingsDialog(m_model, m_state.texts, FindingsDialog::Purpose::Browse, m_window);
        m_list->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_list, &FindingsDialog::findingChosen, this,
            [this](const Finding& finding) { ShowFinding(finding, *m_list); });
    }
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
}

bool CheckCommands::ConfirmWrite()
{
    // The count may have missed nothing, but what goes to the radio is checked as it stands now.
    refresh();
    const QList<Finding> shown = m_model.findings();
    const bool allAccepted = std::all_of(shown.begin(), shown.end(), [this](const Finding& finding) {
        return finding.severity == Severity::Warning && m_acceptedWarnings.contains(finding);
    });
    if (allAccepted)
        return true;
    FindingsDialog dialog(m_model, m_state.texts, FindingsDialog::Purpose::BeforeWrite, m_window);
    // A finding chosen here ends the write; its place is shown once the question has closed.
    std::optional<Finding> chosen;
    connect(&dialog, &FindingsDialog::findingChosen, &dialog, [&](const Finding& finding) {
        if (!hasPlace(finding)) {
            ShowFinding(finding, dialog);
            return;
        }
        chosen = finding;
        dialog.reject();
    });
    const bool write = dialog.exec() == QDialog::Accepted;
    if (write) {
        for (const Finding& finding : shown) {
            if (finding.severity == Severity::Warning && !m_acceptedWarnings.contains(finding))
                m_acceptedWarnings.append(finding);
        }
    }
    if (chosen) {
        // The list's line said so before; the status bar keeps it in sight once the list is gone.
        m_places.showStatus(m_state.texts.LanguageText(TextId::Message::NotWritten));
        showPlace(*chosen);
    }
    return write;
}

void CheckCommands::ShowFinding(const Finding& finding, FindingsDialog& list)
{
    if (hasPlace(finding))
        showPlace(finding);
    else
        list.showNote(m_state.texts.LanguageText(TextId::Dialog::FindingInNoView).arg(FindingLabel(finding)));
}

bool CheckCommands::hasPlace(const Finding& finding) const
{
    const FindingPlace place = PlaceOf(finding);
    return place.holder != FindingHolder::ChannelCell || ViewOf(place.channel) >= 0;
}

void CheckCommands::showPlace(const Finding& finding)
{
    const FindingPlace place = PlaceOf(finding);
    switch (place.holder) {
    case FindingHolder::ChannelCell: {
        m_places.showView(ViewOf(place.channel));
        // A finding on the whole channel, or on a column this view hides, shows the row's frequency.
        const int column = place.column > 0 && !m_grid.isColumnHidden(place.column) ? place.column : ColFreRx;
        const QModelIndex cell = m_grid.model()->index(ChannelTableModel::RowOfChannel(place.channel), column);
        m_grid.setCurrentIndex(cell);
        m_grid.scrollTo(cell);
        m_window->activateWindow();
        m_grid.setFocus();
        return;
    }
    case FindingHolder::Banks:
        m_places.showBanks(place.item);
        return;
    case FindingHolder::FunctionSettings:
    case FindingHolder::DtmfMemories:
        // The DTMF memories are edited from the function settings dialog.
        m_places.showFunctionSettings(finding.field);
        return;
    }
}

} // namespace zw7j
