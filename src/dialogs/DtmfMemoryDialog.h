#pragma once
#include "core/OptionSettings.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QTableWidget;

namespace zw7j {

class KeyFilteredEdit;
class LanguageTexts;

// The DTMF dialog: mode, delay and speed, and the nine DTMF memories in a grid whose cells are
// edited in a box laid over them. It works on a copy of the function settings dialog's working
// copy and writes back into that copy only, on OK; the data set sees the change only when the
// function settings dialog ends with OK.
class DtmfMemoryDialog : public QDialog {
    Q_OBJECT
public:
    DtmfMemoryDialog(OptionSettings& ownerWork, const LanguageTexts& texts, QWidget* parent = nullptr);

    // Starts editing memory row 1-9 of the grid, as a double-click on its cell does.
    void editMemory(int row);

protected:
    // F2 or typing on the memory grid opens the edit box, as in the channel grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a screen reader reads of a memory's cell: its number and digits, or that it is empty.
    void nameMemoryCell(int row);
    void storeEditedMemory();
    void storeAndClose();

    OptionSettings& m_owner;
    OptionSettings m_work;
    int m_editRow = 0;      // 1-9 while a memory is edited, 0 before the first edit
    QComboBox* m_delay;
    QComboBox* m_speed;
    QComboBox* m_mode;
    QTableWidget* m_grid;
    KeyFilteredEdit* m_edit;
    QString m_memoryName;   // what a screen reader calls the edit box; %1: the memory
    QString m_memoryCell;   // … and a memory's cell; %1: the memory, %2: its digits
    QString m_emptyMemoryCell;
};

} // namespace zw7j
