#pragma once
#include "core/DataSet.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QScrollArea;

namespace zw7j {

class EnterMovesFocus;
class KeyFilteredEdit;
class LanguageTexts;
class Prompter;

// The function settings dialog. It edits a working copy of the data set's function settings
// (every field, also those it does not show); the caller stores that copy when the dialog ends
// with OK. Cancel shows the stored settings again and keeps the dialog open; the close box drops
// the copy. The DTMF button edits the DTMF memories of the same working copy.
class FunctionSettingsDialog : public QDialog {
    Q_OBJECT
public:
    FunctionSettingsDialog(const DataCopy& data, const LanguageTexts& texts, Prompter& prompter, QWidget* parent = nullptr);

    const OptionSettings& work() const { return m_work; }

    // How the dialog names a field given by its stored name ("SqlLevel" "SQL Level", "P1Channel"
    // "P1 channel"); the stored name itself for a field the dialog does not show.
    static QString FieldLabel(const QString& stored, const LanguageTexts& texts);
    // Puts the focus on the control of the field with that stored name (the DTMF button for the
    // DTMF fields, the key's mode list for a key channel list that is hidden) and scrolls it into
    // sight; an unknown field leaves the focus where it is.
    void focusField(const QString& stored);

    // A list bound to a field: the field by reference into an OptionSettings, the entries.
    using FieldOf = int16_t& (*)(OptionSettings&);
    struct ChoiceField {
        const char* control;
        const char* label;      // nullptr: no label of its own
        const char* stored;     // the field's stored name
        FieldOf field;
        const QStringList& (*entries)();
    };
    struct CheckField {
        const char* control;
        const char* caption;
        const char* stored;
        FieldOf field;
    };

private:
    struct BoundChoice {
        QComboBox* combo;
        FieldOf field;
    };
    struct BoundCheck {
        QCheckBox* box;
        FieldOf field;
    };

    QComboBox* addChoice(const ChoiceField& choice);
    QCheckBox* addCheck(const CheckField& check);
    QWidget* labelledColumn(const ChoiceField* first, const ChoiceField* last);
    QGroupBox* zonarFrame();
    QGroupBox* passwordFrame();
    QGroupBox* pagerFrame();
    QGroupBox* keyFrame();

    void LoadControls();
    void ShowKeyChannels();
    void storeChoice(const BoundChoice& choice, int position);
    void storeVfoScan(int position);
    void storeAndClose();
    void editDtmfMemories();

    const OptionSettings& m_stored;
    const LanguageTexts& m_texts;
    Prompter& m_prompter;
    OptionSettings m_work;
    bool m_loaded = false;
    QStringList m_vfoScanOffered;
    QList<BoundChoice> m_choices;
    QList<BoundCheck> m_checks;
    QStringList m_keyChannelEntries;    // the channels a key can recall, by what they are
    QList<QComboBox*> m_keyChannels;    // P1 … P4
    QHash<QString, QWidget*> m_fieldControls;   // by stored name
    QScrollArea* m_scroll = nullptr;
    QComboBox* m_vfoScan = nullptr;
    KeyFilteredEdit* m_password = nullptr;
    KeyFilteredEdit* m_cwId = nullptr;
    EnterMovesFocus* m_enterMoves;
};

} // namespace zw7j
