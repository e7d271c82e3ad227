#pragma once
#include "check/Finding.h"
#include "check/FindingsModel.h"
#include "core/AppState.h"
#include "dialogs/FindingsDialog.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace zw7j {

class ChannelGrid;
class EditHistory;
class FindingsCountButton;

// The check of the data set in the window: the findings, run again once for every change the
// edit history reports (and at a write), their count on the status bar's button, the list of them
// and, for a finding chosen in the list, the cell or the dialog where its value is changed.
class CheckCommands : public QObject {
    Q_OBJECT
public:
    // How the window shows the places where findings live.
    struct Places {
        std::function<void(int view)> showView;
        std::function<void(const QString& field)> showFunctionSettings;   // at the field of that stored name
        std::function<void(int bank)> showBanks;
        std::function<void(const QString& text)> showStatus;    // a passing line in the status bar
    };

    CheckCommands(AppState& state, EditHistory& history, ChannelGrid& grid, Places places, QWidget* window);
    ~CheckCommands() override;

    FindingsCountButton& countButton() const { return *m_button; }
    const FindingsModel& findings() const { return m_model; }

    // Program › Check Data Set… and the status bar's button: the list beside the window.
    void ShowList();
    // Before a write: checks the data set; with findings, the list asks whether to write anyway.
    // True when the write goes on. "Write anyway" accepts the warnings it was shown for this data
    // set (until it is replaced as a whole): the list is shown again only for an error, which is
    // never accepted, or a warning not accepted yet. The check's own list still holds them all.
    bool ConfirmWrite();
    // The cell of a finding's channel and field (switching view), or the dialog that holds its
    // field. A channel in no view is named in the list, and nothing opens.
    void ShowFinding(const Finding& finding, FindingsDialog& list);

private:
    void refresh();
    // False for a channel no view shows: the list names it instead.
    bool hasPlace(const Finding& finding) const;
    void showPlace(const Finding& finding);
    FindingsDialog* listFor(FindingsDialog::Purpose purpose);

    AppState& m_state;
    ChannelGrid& m_grid;
    Places m_places;
    QWidget* m_window;
    FindingsModel m_model;
    FindingsCountButton* m_button;
    QPointer<FindingsDialog> m_list;
    QList<Finding> m_acceptedWarnings;
};

} // namespace zw7j
