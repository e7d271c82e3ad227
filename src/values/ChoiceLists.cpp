/*
 * Holds the fixed choice lists of the channel fields and the helpers that turn a stored position
 * into its text and back. Fixed lists are built once, on first call, into function-local statics
 * and returned by reference. The power, scan and offset-mode lists depend on the language and are
 * built anew on each call. Out-of-range positions and unknown texts fall back to a list's first
 * entry.
 */
#include "values/ChoiceLists.h"

#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "values/ListOf.h"

#include <initializer_list>

namespace zw7j {

namespace {

// clang-format off
constexpr const char* kCtcss[] = {
    "Off",
    "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5",
    "94.8", "97.4", "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

// Position 0 is "Off" here as in kCtcss, so a stored 0 means no code is set.
constexpr const char* kDcs[] = {
    "Off",
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053",
    "054", "065", "071", "072", "073", "074", "114", "115", "116", "122",
    "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244",
    "245", "246", "251", "252", "255", "261", "263", "265", "266", "271",
    "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432",
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503",
    "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731",
    "732", "734", "743", "754",
};

// Positions are the stored Step values. kGridStep drops "6.25 KHz", so from "10 KHz" on its
// positions are one lower, and the two lists must be matched by text, not by position.
constexpr const char* kStep[] = {
    "Auto", "5 KHz", "6.25 KHz", "10 KHz", "12.5 KHz", "15 KHz", "20 KHz", "25 KHz", "50 KHz", "100 KHz",
};

constexpr const char* kGridStep[] = {
    "Auto", "5 KHz", "10 KHz", "12.5 KHz", "15 KHz", "20 KHz", "25 KHz", "50 KHz", "100 KHz",
};

// These orders follow SquelchCode, ShiftCode and BandwidthCode, so a position is the stored code:
// "DCS" at 5 is SquelchDcs.
constexpr const char* kSqlType[] = {"Off", "R-Tone", "T-Tone", "TSQL", "REV TN", "DCS", "PAGER"};
constexpr const char* kDup[] = {"Plus", "Minus", "Simplex"};
constexpr const char* kWn[] = {"Wide", "Narrow"};

// The text ids follow PowerCode, ScanCode and OffsetModeCode order, so position 0 is Low, Skip and
// Shift.
constexpr int kPowerTexts[] = {TextId::Choice::PowerLow, TextId::Choice::PowerMid, TextId::Choice::PowerHigh};
constexpr int kScanTexts[] = {TextId::Choice::ScanSkip, TextId::Choice::ScanInclude};
constexpr int kOffsetModeTexts[] = {TextId::Choice::OffsetModeShift, TextId::Choice::OffsetModeSplit};
// clang-format on

constexpr int kBankCountInList = 10;

// N is deduced from the array's length, so the list holds one text per id, in id order.
template <std::size_t N>
QStringList ListOfTexts(const LanguageTexts& texts, const int (&ids)[N])
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (int id : ids)
        list.append(texts.LanguageText(id));
    return list;
}

} // namespace

const QStringList& CtcssList()
{
    static const QStringList list = ListOf(kCtcss);
    return list;
}

const QStringList& DcsList()
{
    static const QStringList list = ListOf(kDcs);
    return list;
}

const QStringList& StepList()
{
    static const QStringList list = ListOf(kStep);
    return list;
}

const QStringList& GridStepList()
{
    static const QStringList list = ListOf(kGridStep);
    return list;
}

const QStringList& SqlTypeList()
{
    static const QStringList list = ListOf(kSqlType);
    return list;
}

const QStringList& DupList()
{
    static const QStringList list = ListOf(kDup);
    return list;
}

const QStringList& WnList()
{
    static const QStringList list = ListOf(kWn);
    return list;
}

const QStringList& BankList()
{
    // The lambda runs once and fills "Bank 1" to "Bank 10", so that item b - 1 is bank b.
    static const QStringList list = [] {
        QStringList banks;
        for (int bank = 1; bank <= kBankCountInList; ++bank)
            banks.append(QStringLiteral("Bank ") + QString::number(bank));
        return banks;
    }();
    return list;
}

QStringList PowerList(const LanguageTexts& texts)
{
    return ListOfTexts(texts, kPowerTexts);
}

QStringList ScanList(const LanguageTexts& texts)
{
    return ListOfTexts(texts, kScanTexts);
}

QStringList OffsetModeList(const LanguageTexts& texts)
{
    return ListOfTexts(texts, kOffsetModeTexts);
}

QString ListTextByIndex(const QStringList& list, int position)
{
    if (list.isEmpty())
        return QString();
    // A stored code out of range shows as the first entry: position 7 in DupList gives "Plus".
    if (position < 0 || position >= list.size())
        return list.first();
    return list.at(position);
}

QString ListTextNormalize(const QStringList& list, const QString& text)
{
    if (list.isEmpty())
        return QString();
    const int position = ListIndexOfText(list, text);
    // An unknown text becomes the first entry: "Medium" in WnList gives "Wide".
    return position < 0 ? list.first() : list.at(position);
}

int ListIndexOfText(const QStringList& list, const QString& text)
{
    // indexOf returns a qsizetype; these lists are short enough that the cast keeps the value.
    return static_cast<int>(list.indexOf(text));
}

QString GridStepText(int step)
{
    // Goes through the text because the positions differ. Step 3 gives "10 KHz", which is kept.
    // Step 2 gives "6.25 KHz", which is not in the grid list and so becomes "Auto". Step 12 is out
    // of range and gives "Auto" at once.
    return ListTextNormalize(GridStepList(), ListTextByIndex(StepList(), step));
}

} // namespace zw7j
