#pragma once
#include "core/ChannelMerge.h"
#include "interchange/CsvExchange.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace zw7j {

class LanguageTexts;

// Shows, before anything changes, each channel an import brings, where it would go and what it
// clashes with, and lets the user choose how: into free places from a chosen channel on or by
// location, leaving out duplicates or not, and whose banks the channels take. The numbers and
// the table follow every choice; OK is open only while the choices can be carried out (else the
// reason stands in place of the numbers). Banks from the file are offered only when the file
// has them. Below the channels stands what is lost or changed on the way, grouped with counts,
// skipped lines first. The drop-down and the spin box leave the wheel to the page until they
// have the focus.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const LanguageTexts& texts, const QString& sourceName, const std::vector<IncomingChannel>& incoming,
        const DataCopy& target, bool sourceHasBanks, const std::vector<CsvNoteGroup>& onTheWay, QWidget* parent = nullptr);

    // The bank choice the dialog opens with (those of the places unless said otherwise); a
    // choice the file cannot give is not taken.
    void startWithBanks(BankChoice banks);

    MergeOptions options() const;
    const MergePlan& plan() const { return m_plan; }

private:
    void updatePlan();
    // The tree of what is lost or changed on the way, one branch per kind.
    QWidget* onTheWayList(const std::vector<CsvNoteGroup>& groups);

    const LanguageTexts& m_texts;
    const std::vector<IncomingChannel>& m_incoming;
    const DataCopy& m_target;
    MergePlan m_plan;
    QRadioButton* m_intoFree = nullptr;
    QRadioButton* m_byLocation = nullptr;
    QSpinBox* m_firstFree = nullptr;
    QCheckBox* m_skipDuplicates = nullptr;
    QComboBox* m_banks = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace zw7j
