#pragma once
#include "core/DataSet.h"

#include <QDialog>

class QListWidget;

namespace zw7j {

class LanguageTexts;

// The bank dialog: the ten banks, the channels of the selected bank, and the other channels of
// the table that it could take, each entry named by the channel's label, name and receive
// frequency and carrying its channel number. "<<" adds the selected other channels, ">>" takes
// the selected members out; a double-click or Enter on an entry moves it across. It opens on
// bank 1 and edits a working copy of the banks; the caller stores that copy when the dialog ends
// with OK. Nothing is stored by Cancel or the close box.
class BankDialog : public QDialog {
    Q_OBJECT
public:
    BankDialog(const DataCopy& data, const LanguageTexts& texts, QWidget* parent = nullptr);

    const BankTable& work() const { return m_work; }
    // Shows bank b (1-10) with the focus in the bank list.
    void showBank(int b);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedBank() const;
    void showSelectedBank();
    void addChannels(const QList<int>& chNums);
    void removeMembers(const QList<int>& chNums);
    // Shows the bank again after a move: the moved channels selected where they went, the
    // current entry of the list they left where they were.
    void showMoved(QListWidget& from, QListWidget& to, const QList<int>& moved);
    void fillChannels(QListWidget& list, const QList<int>& channels) const;

    const DataCopy& m_data;
    const LanguageTexts& m_texts;
    BankTable m_work{};
    QListWidget* m_banks;
    QListWidget* m_members;
    QListWidget* m_others;
};

} // namespace zw7j
