#pragma once
#include "core/ManyChannelChange.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zw7j {

class EnterMovesFocus;
class KeyFilteredEdit;
class LanguageTexts;

// The dialog that gives many channels the same values at once: one checkable box per field the
// grid edits (the receive frequency aside), in the grid's column order, whose value control is
// unlocked by its check; then adding to a bank and removing from a bank. It only collects the
// request; the caller applies it to the selected channels. OK stays disabled while nothing is
// checked or a checked field holds a value it cannot take, and a line says why.
class ChangeSelectedChannelsDialog : public QDialog {
    Q_OBJECT
public:
    // `channelCount`: how many channels are selected (the line at the top says so).
    ChangeSelectedChannelsDialog(const LanguageTexts& texts, int channelCount, QWidget* parent = nullptr);

    // The checked fields with their values (list fields as the stored list position, the typed
    // ones as typed) and the checked bank changes.
    ManyChannelChangeRequest request() const;

private:
    struct FieldControl {
        int fieldId;
        QGroupBox* box;             // its check unlocks the control
        QComboBox* choice;          // list fields
        KeyFilteredEdit* text;      // FreTx, Offset, Name
    };
    struct BankControl {
        bool member;                // true: add to the bank
        QGroupBox* box;
        QComboBox* bank;
    };

    QGroupBox* fieldBox(int fieldId, const QString& caption);
    QGroupBox* bankBox(int textId, bool member, const QString& caption);
    // Why OK is disabled, or the empty text when it is not.
    QString whatStopsOk() const;
    void updateOk();

    const LanguageTexts& m_texts;
    EnterMovesFocus* m_enterMoves;
    std::vector<FieldControl> m_fields;
    std::vector<BankControl> m_banks;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zw7j
