/*
 * Compares two data sets, A and B, or two clone images, and words the differences for people and
 * for JSON. CompareDataCopies runs FindMoves once. CompareChannels then uses those moves to report
 * each move before the fields of the moved channel, and leaves moved numbers out of the
 * number-by-number pass. CompareBanks uses the same moves to renumber A's bank members into B's
 * numbering before comparing the two sets. DifferenceLines relies on that order: a changed field
 * carrying movedTo is folded onto the move line just before it. CompareImages works on raw bytes
 * and joins each run of differing bytes into one entry.
 */
#include "interchange/DataSetDiff.h"

#include "codec/DtmfMemoryText.h"
#include "core/OnTheAir.h"
#include "interchange/ChannelFieldTexts.h"
#include "values/ChannelLabel.h"
#include "values/FixedText.h"

#include <QJsonObject>
#include <map>
#include <set>

namespace zw7j {

namespace {

// The change words stored in Difference::change; DifferenceLines and DifferencesJson test against
// them, so a new word must be handled there as well.
const QString kChanged = QStringLiteral("changed");
const QString kAdded = QStringLiteral("added");
const QString kRemoved = QStringLiteral("removed");
const QString kMoved = QStringLiteral("moved");
const QString kChannel = QStringLiteral("channel");

// Trimmed by TrimFixedText before quoting, so padding does not show in a reported value.
QString Quoted(const QString& text)
{
    return QLatin1Char('"') + TrimFixedText(text) + QLatin1Char('"');
}

// For each channel number, where the channel of that number went: the number B holds it at when
// it moved there (in A's entry), or the number A held it at (in B's entry); 0 otherwise.
struct ChannelMoves {
    // Indexed by channel number from 1 up to kMaxChannels, with entry 0 unused; `to` is indexed by
    // A's number and `from` by B's, and a pair is always set in both, so to[12] == 40 goes with
    // from[40] == 12.
    std::array<int, kMaxChannels + 1> to{};
    std::array<int, kMaxChannels + 1> from{};
};

// A memory or limit channel of A that B does not hold at its number, the same on the air, is
// looked for among B's channels that A does not hold at theirs; the first of each kind, by
// number, pairs with the first.
ChannelMoves FindMoves(const DataCopy& a, const DataCopy& b)
{
    // A number stays when both sides hold a channel there and the two are the same on the air;
    // such a channel is never taken as a move, even if an equal channel also sits elsewhere in B.
    const auto staysAt = [&a, &b](int chNum) {
        const int slotA = a.FindRow(chNum);
        const int slotB = b.FindRow(chNum);
        return slotA >= 0 && slotB >= 0 && OnTheAirOf(a, slotA) == OnTheAirOf(b, slotB);
    };
    // B's channels that are new at their number, keyed by what they are on the air; a multimap
    // because several can be alike. Only numbers up to kLastBankChannel are looked at, so channels
    // above it never move and are compared by number alone.
    std::multimap<OnTheAir, int> arrived;
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        if (const int slot = b.FindRow(chNum); slot >= 0 && !staysAt(chNum))
            arrived.emplace(OnTheAirOf(b, slot), chNum);
    }
    ChannelMoves moves;
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        const int slot = a.FindRow(chNum);
        if (slot < 0 || staysAt(chNum))
            continue;
        // Example: A holds X at 12, B holds Y at 12 and X at 40; 12 does not stay, X is found
        // among the arrivals at 40, giving to[12] = 40 and from[40] = 12.
        if (const auto found = arrived.find(OnTheAirOf(a, slot)); found != arrived.end()) {
            moves.to[chNum] = found->second;
            moves.from[found->second] = chNum;
            // Erased so each of B's channels answers only one of A's; a second alike channel of A
            // looks among the rest and, when none is left, is compared by number.
            arrived.erase(found);
        }
    }
    return moves;
}

// Every field of kChannelFieldTexts is rendered as text on both sides and compared as text; each
// differing one is a copy of `about` with field, change, from and to set, so under a move it keeps
// movedTo, which is how DifferenceLines later joins it to the move.
void CompareFields(const DataCopy& a, int slotA, const DataCopy& b, int slotB, const Difference& about, QList<Difference>& out)
{
    for (const ChannelFieldText& field : kChannelFieldTexts) {
        const QString before = field.text(a.rows[slotA], a.FreTx[slotA]);
        const QString after = field.text(b.rows[slotB], b.FreTx[slotB]);
        if (before == after)
            continue;
        Difference changed = about;
        changed.field = QLatin1String(field.name);
        changed.change = kChanged;
        changed.from = before;
        changed.to = after;
        out.append(changed);
    }
}

// All moves come first, then every number from 1 to kMaxChannels; a channel that moved is reported
// only by its move and its fields.
void CompareChannels(const DataCopy& a, const DataCopy& b, const ChannelMoves& moves, QList<Difference>& out)
{
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        if (const int to = moves.to[chNum]; to != 0) {
            const Difference moved{kChannel, ChannelLabel(chNum), {}, kMoved, {}, {}, ChannelLabel(to), chNum};
            out.append(moved);
            CompareFields(a, a.FindRow(chNum), b, b.FindRow(to), moved, out);
        }
    }
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
        // A channel that moved away, or that came from another number, is told by its move.
        const int slotA = moves.to[chNum] == 0 ? a.FindRow(chNum) : -1;
        const int slotB = moves.from[chNum] == 0 ? b.FindRow(chNum) : -1;
        const Difference about{kChannel, ChannelLabel(chNum), {}, {}, {}, {}, {}, chNum};
        // A number neither side holds outside a move produces nothing.
        if (slotA < 0 && slotB < 0)
            continue;
        // Only one side: "added" when B alone holds it, "removed" when A alone does. A number that
        // A's channel moved away from, where B holds a channel that did not arrive by a move,
        // reads as added.
        if (slotA < 0 || slotB < 0) {
            Difference sided = about;
            sided.change = slotA < 0 ? kAdded : kRemoved;
            out.append(sided);
            continue;
        }
        CompareFields(a, slotA, b, slotB, about, out);
    }
}

// One run of option fields compared through their member pointers; a differing field becomes a
// "setting" change named by the field's name, both values written as numbers.
template <typename Fields>
void CompareOptionRun(const Fields& fields, const OptionSettings& a, const OptionSettings& b, QList<Difference>& out)
{
    for (const OptionField& field : fields) {
        if (a.*field.member != b.*field.member) {
            out.append({QStringLiteral("setting"), QLatin1String(field.name), {}, kChanged,
                QString::number(a.*field.member), QString::number(b.*field.member)});
        }
    }
}

// Texts that differ only in what TrimFixedText removes count as equal.
void CompareText(const char* name, const QString& a, const QString& b, QList<Difference>& out)
{
    if (TrimFixedText(a) != TrimFixedText(b))
        out.append({QStringLiteral("setting"), QLatin1String(name), {}, kChanged, Quoted(a), Quoted(b)});
}

// Settings are reported in field-run order with CwId and Password between the runs, then the P
// keys (P1Channel onward), then the DTMF memories as "dtmf" entries.
void CompareOptions(const OptionSettings& a, const OptionSettings& b, QList<Difference>& out)
{
    CompareOptionRun(kOptionFieldsBeforeCwId, a, b, out);
    CompareText("CwId", a.CwId, b.CwId, out);
    CompareOptionRun(kOptionFieldsBeforePassword, a, b, out);
    CompareText("Password", a.Password, b.Password, out);
    CompareOptionRun(kOptionFieldsAfterDtmf, a, b, out);
    for (int key = 0; key < kPKeyCount; ++key) {
        if (a.PChannel[key] != b.PChannel[key]) {
            out.append({QStringLiteral("setting"), QStringLiteral("P%1Channel").arg(key + 1), {}, kChanged,
                QString::number(a.PChannel[key]), QString::number(b.PChannel[key])});
        }
    }
    for (int memory = 0; memory < kDtmfMemoryCount; ++memory) {
        // Compared as the radio keeps them: a data set read back from the radio equals the one written.
        if (DtmfMemoryAsStored(a.DtmfMemories[memory]) != DtmfMemoryAsStored(b.DtmfMemories[memory])) {
            out.append({QStringLiteral("dtmf"), QStringLiteral("DTMF %1").arg(memory + 1), {}, kChanged,
                Quoted(a.DtmfMemories[memory]), Quoted(b.DtmfMemories[memory])});
        }
    }
}

// A bank's members as a set: slots holding 0 or less are empty and dropped, and a number listed
// twice counts once.
std::set<int> BankMembers(const std::array<int16_t, kBankSlots>& bank)
{
    std::set<int> members;
    for (int16_t chNum : bank) {
        if (chNum > 0)
            members.insert(chNum);
    }
    return members;
}

// A bank member of A as B numbers it: a moved channel by its new number; a channel that stayed
// where a channel of A's arrived in B by the negative of its number, as B holds no such member.
int InBNumbering(int chNum, const ChannelMoves& moves)
{
    // Numbers above kMaxChannels lie outside the move tables and pass unchanged.
    if (chNum > kMaxChannels)
        return chNum;
    if (moves.to[chNum] != 0)
        return moves.to[chNum];
    // Example: A's 12 moved to 40 and A also has a channel of its own at 40; A's 12 maps to 40,
    // while A's 40 maps to -40, which no member of B can equal, so it shows as removed instead of
    // matching the different channel B holds at 40.
    return moves.from[chNum] != 0 ? -chNum : chNum;
}

// Each bank is compared as two sets in B's numbering after InBNumbering maps A's members; a member
// found in exactly one set is one difference.
void CompareBanks(const BankTable& a, const BankTable& b, const ChannelMoves& moves, QList<Difference>& out)
{
    for (int bank = 0; bank < kBankCount; ++bank) {
        std::set<int> inA;
        for (int chNum : BankMembers(a[bank]))
            inA.insert(InBNumbering(chNum, moves));
        const std::set<int> inB = BankMembers(b[bank]);
        std::set<int> all = inA;
        all.insert(inB.begin(), inB.end());
        for (int member : all) {
            if (inA.count(member) == inB.count(member))
                continue;
            // Named by its number in the side that has it.
            const bool removed = inA.count(member) != 0;
            // Back to A's numbering: a negative member is A's own channel, and a member B holds
            // because a channel arrived there becomes A's number for it, e.g. 40 with from[40] ==
            // 12 gives 12. A removed member is labelled by that number, an added one by its number
            // in B; `channel` always gets numberInA.
            const int numberInA = member < 0 ? -member
                : member <= kMaxChannels && moves.from[member] != 0 ? moves.from[member] : member;
            out.append({QStringLiteral("bank"), QStringLiteral("Bank %1").arg(bank + 1),
                ChannelLabel(removed ? numberInA : member), removed ? kRemoved : kAdded, {}, {}, {}, numberInA});
        }
    }
}

// Four upper-case hex digits after the prefix: 16 gives "0x0010".
QString Hex(int address)
{
    return QStringLiteral("0x") + QString::number(address, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

} // namespace

QList<Difference> CompareDataCopies(const DataCopy& a, const DataCopy& b)
{
    QList<Difference> out;
    // Found once and shared by the channel and the bank comparison, so both agree on which
    // channels moved.
    const ChannelMoves moves = FindMoves(a, b);
    CompareChannels(a, b, moves, out);
    CompareOptions(a.header.Options, b.header.Options, out);
    CompareBanks(a.header.Banks, b.header.Banks, moves, out);
    return out;
}

// Only bytes from kCloneFirstBlock up to kCloneImageSize are compared.
QList<Difference> CompareImages(const CloneImage& a, const CloneImage& b)
{
    QList<Difference> out;
    for (int address = kCloneFirstBlock; address < kCloneImageSize; ++address) {
        if (a[address] == b[address])
            continue;
        const int first = address;
        // Runs to the end of the differing bytes; the outer ++address then skips the next byte,
        // which is equal or past the end. Example: 0x0020 and 0x0021 differ and 0x0022 does not,
        // giving one entry "bytes 0x0020-0x0021"; a lone byte reads "bytes 0x0020-0x0020".
        while (address + 1 < kCloneImageSize && a[address + 1] != b[address + 1])
            ++address;
        // Image entries carry no values; from and to stay empty.
        out.append({QStringLiteral("image"), QStringLiteral("bytes %1-%2").arg(Hex(first), Hex(address)), {},
            kChanged, QString(), QString()});
    }
    return out;
}

// `channel` is not written; movedTo appears on a move and on each field change of a moved channel.
QJsonArray DifferencesJson(const QList<Difference>& differences)
{
    QJsonArray array;
    for (const Difference& d : differences) {
        QJsonObject object{{QStringLiteral("kind"), d.kind}, {QStringLiteral("item"), d.item},
            {QStringLiteral("change"), d.change}};
        if (!d.field.isEmpty())
            object.insert(QStringLiteral("field"), d.field);
        // from and to are written only for changes, never for images, whose entries hold none.
        if (d.change == kChanged && d.kind != QLatin1String("image")) {
            object.insert(QStringLiteral("from"), d.from);
            object.insert(QStringLiteral("to"), d.to);
        }
        if (!d.movedTo.isEmpty())
            object.insert(QStringLiteral("movedTo"), d.movedTo);
        array.append(object);
    }
    return array;
}

QList<DifferenceLine> DifferenceLines(const QList<Difference>& differences, const DifferenceWording& wording)
{
    const auto fieldName = [&wording](const QString& field) { return wording.fieldName ? wording.fieldName(field) : field; };
    QList<DifferenceLine> lines;
    for (const Difference& d : differences) {
        if (d.kind == QLatin1String("image")) {
            lines.append({QStringLiteral("image %1 differ").arg(d.item), 0});
            continue;
        }
        if (d.change == kMoved) {
            lines.append({QStringLiteral("channel %1 is now channel %2").arg(d.item, d.movedTo), d.channel});
            continue;
        }
        // Relies on CompareChannels placing each move directly before its field changes; with no
        // earlier line the change falls through and gets a line of its own.
        if (d.change == kChanged && !d.movedTo.isEmpty() && !lines.isEmpty()) {
            // A field of a moved channel goes on the line of its move.
            lines.last().text += QStringLiteral("; %1: %2 -> %3").arg(fieldName(d.field), d.from, d.to);
            continue;
        }
        QString text;
        if (d.change != kChanged) {
            // Added means only in B and removed only in A; when the wording is not given the
            // change word itself is used. A bank entry holds the channel as its field: "Bank 2: 15
            // added".
            const QString& onlyHere = d.change == kAdded ? wording.onlyInB : wording.onlyInA;
            const QString change = onlyHere.isEmpty() ? d.change : onlyHere;
            text = d.field.isEmpty() ? QStringLiteral("%1 %2").arg(d.item, change)
                                     : QStringLiteral("%1: %2 %3").arg(d.item, d.field, change);
        } else {
            // Only channel fields go through fieldName; a setting has no field, so its line is
            // just "Beep: 0 -> 1".
            const QString field = d.kind == kChannel ? fieldName(d.field) : d.field;
            const QString what = field.isEmpty() ? d.item : d.item + QLatin1Char(' ') + field;
            text = QStringLiteral("%1: %2 -> %3").arg(what, d.from, d.to);
        }
        lines.append({text, d.channel});
    }
    return lines;
}

// The texts of DifferenceLines, without their channels.
QStringList DifferenceTexts(const QList<Difference>& differences, const DifferenceWording& wording)
{
    QStringList texts;
    for (const DifferenceLine& line : DifferenceLines(differences, wording))
        texts << line.text;
    return texts;
}

} // namespace zw7j
