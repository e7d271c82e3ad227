#pragma once
#include <QString>
#include <QStringList>

namespace zw7j {

class LanguageTexts;

// The choice lists of the channel fields. A choice field stores the 0-based
// position in its list, never the text.
const QStringList& CtcssList();     // "Off", "67.0" … "254.1" (51 entries): EnCTCSS, DeCTCSS
const QStringList& DcsList();       // "Off", "023" … "754" (105 entries): EnCDCSS, DeCDCSS
const QStringList& StepList();      // "Auto", "5 KHz" … "100 KHz" (10 entries): Step
const QStringList& GridStepList();  // StepList without "6.25 KHz" (9 entries): the grid's step editor
const QStringList& SqlTypeList();   // "Off", "R-Tone", "T-Tone", "TSQL", "REV TN", "DCS", "PAGER"
const QStringList& DupList();       // "Plus", "Minus", "Simplex": DUP
const QStringList& WnList();        // "Wide", "Narrow": WN
const QStringList& BankList();      // "Bank 1" … "Bank 10": item b - 1 is bank b

// The three lists made of language texts.
QStringList PowerList(const LanguageTexts& texts);       // Low, Mid, High (TextId::Choice): Power
QStringList ScanList(const LanguageTexts& texts);        // Skip, Scan: Scan
QStringList OffsetModeList(const LanguageTexts& texts);  // Shift, Split: OffsetMode

// The entry at the position; the first entry when the position is outside the list; the
// empty text for an empty list.
QString ListTextByIndex(const QStringList& list, int position);

// The entry equal to the text (exact, case-sensitive, first match); the first entry when none
// is equal; the empty text for an empty list.
QString ListTextNormalize(const QStringList& list, const QString& text);

// The position of the first entry equal to the text (exact, case-sensitive), or -1.
int ListIndexOfText(const QStringList& list, const QString& text);

// The step as the grid shows it: the StepList entry of `step`, kept only when GridStepList
// holds it, else "Auto" (a stored 6.25 KHz step shows "Auto").
QString GridStepText(int step);

} // namespace zw7j
