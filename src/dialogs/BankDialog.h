#pragma once
#include "core/DataSet.h"

#include <QDialog>

class QListWidget;

namespace zw7j {

class LanguageTexts;

// The bank dialog: the ten banks, the channels of the selected bank, and the other channels of
// the table that it could take; "<<" adds the selected other channel, ">>" takes the selected
// member out. It edits a working copy of the banks; the caller stores that copy when the dialog
// ends with OK. Nothing is stored by Cancel or the close box.
class BankDialog : public QDialog {
    Q_OBJECT
public:
    BankDialog(const DataCopy& data, const LanguageTexts& texts, QWidget* parent = nullptr);

    const BankTable& work() const { return m_work; }

private:
    int selectedBank() const;
    void showSelectedBank();
    void addSelectedChannel();
    void removeSelectedMember();

    const DataCopy& m_data;
    BankTable m_work{};
    QListWidget* m_banks;
    QListWidget* m_members;
    QListWidget* m_others;
};

} // namespace zw7j
