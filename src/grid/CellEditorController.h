#pragma once
#include "core/AppState.h"
#include "interchange/ChannelColumns.h"

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QListWidget;
class QModelIndex;

namespace zw7j {

class ChannelGrid;
class ChannelTableModel;
class DropDownList;
class GridTextEditor;
class Prompter;

// The controller of the grid's in-place editors: the editor of each column laid over its cell,
// when an editor may open, when its value is stored and when it is dropped, and the wheel notch
// that moves the current row.
//
// The editors are the grid's own overlay widgets rather than item-delegate editors: a delegate
// editor is committed by the view whenever it loses the focus or the current cell moves, and
// closed by Escape and Tab, while here moving the focus neither stores nor closes, a change of the
// current cell stores what was typed (with one exception; a text left as it opened stores nothing),
// scrolling and the view buttons drop the typed text, and a list stores every choice the user
// makes and nothing on opening, while Escape puts the row back as the list found it. Owning the
// widgets keeps each of those moments exact.
class CellEditorController : public QObject {
    Q_OBJECT
public:
    // Runs one user change of the data set as one named step (the edit history); changes with
    // the same non-zero merge key make one step together. The default just runs it.
    using ApplyChange = std::function<void(const QString& name, const std::function<void()>& change, int mergeKey)>;

    CellEditorController(ChannelGrid& grid, AppState& state, Prompter& prompter, ApplyChange apply = {});
    ~CellEditorController() override;

    // Opens the editor of the grid's current cell, after committing any open one (a double-click
    // or Enter on the grid).
    void openEditorAtCurrentCell();
    // Commits the open editor's value and hides it, as Enter would. False when the value was
    // refused (a message said why and nothing was stored), so that a command waiting for it stops.
    bool commitOpenEditor();
    // Hides every editor without storing anything.
    void discardOpenEditor();
    // The current cell changed (or the grid was clicked): commits the open editor, except while the
    // receive-frequency box is open on the same row and the new cell is that row's column 1.
    void currentCellChanged(const QModelIndex& current);
    // A printable key, F2 or Space on the grid: opens the current cell's editor as typing into a
    // spreadsheet cell does. True when the key was one of them (a cell that refuses editing
    // ignores it).
    bool handleEditKey(const QKeyEvent& event);

    int EditRow() const { return m_editRow; }
    int EditColumn() const { return m_editColumn; }
    // The editor that is shown, or nullptr.
    QWidget* openEditor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EnsureRxEntered(int chNum);
    // A cell hidden, greyed, or of a broadcast channel outside the columns it may edit.
    bool cellRefusesEditing(const QModelIndex& cell) const;
    // Whether the current cell opens its own editor as it is (no redirect to the receive
    // frequency of an empty row): its channel number, or 0.
    int editableChannelAtCurrentCell() const;
    void showEditor(int column);
    void openListAt(QChar first);
    // A digit typed in the bank list goes to that bank.
    void goToTypedBank(QChar digit);
    void storeListSelection(int column, int index);
    void storeBankMark(int bank, bool marked);
    // What the row of a list editor held when the list opened, and putting it back (Escape).
    void keepOpenedRow();
    void putBackOpenedRow();
    // Shows the editor, placed already, over its cell.
    void reveal(QWidget& editor);
    void hideEditor(QWidget& editor);
    void leaveEditorByEnter();
    void apply(const QString& name, const std::function<void()>& change, int mergeKey = 0);
    void gridScrolled();
    void wheelNotch(const QEvent& event);

    GridTextEditor* textEditorOfColumn(int column) const;
    QString cellText(int chNum, int column) const;
    QRect cellRect(int chNum, int column) const;
    QString changeName(int column) const;
    QString rxCommitName(const QString& text) const;

    ChannelGrid& m_grid;
    // Kept from the start: while the grid is being destroyed its viewport can no longer be asked for.
    QWidget* m_viewport;
    ChannelTableModel& m_model;
    AppState& m_state;
    Prompter& m_prompter;
    ApplyChange m_apply;

    QWidget* m_editorLayer;

    GridTextEditor* m_frequencyEditor;
    GridTextEditor* m_offsetEditor;
    GridTextEditor* m_nameEditor;
    QListWidget* m_bankEditor;
    std::array<DropDownList*, kGridColumnCount> m_listOfColumn{};
    // Every editor in the order the commit looks at them.
    std::vector<QWidget*> m_editors;

    struct OpenedRow {
        ChannelRecord row;
        double freTx = 0;
        BankTable banks{};
        bool chosen = false;    // a choice was stored since
    };
    std::optional<OpenedRow> m_openedRow;
    QString m_bankDigits;
    QElapsedTimer m_sinceBankDigit;
    // The text a text editor opened with: committing it unchanged stores nothing.
    QString m_openedText;
    int m_editRow = 0;
    int m_editColumn = 0;
    bool m_suppressEditorEvents = false;
    // Counts the list editors opened: the choices made in one are one step of the history.
    int m_listSession = 0;
};

} // namespace zw7j
