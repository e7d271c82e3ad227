#include "interchange/DataSetDiff.h"

#include "codec/DtmfMemoryText.h"
#include "interchange/ChannelFieldTexts.h"
#include "values/ChannelLabel.h"
#include "values/FixedText.h"

#include <QJsonObject>
#include <set>

namespace zw7j {

namespace {

const QString kChanged = QStringLiteral("changed");
const QString kAdded = QStringLiteral("added");
const QString kRemoved = QStringLiteral("removed");

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + TrimFixedText(text) + QLatin1Char('"');
}

void CompareChannels(const DataCopy& a, const DataCopy& b, QList<Difference>& out)
{
    for (int chNum = 1; chNum <= kMaxChannels; ++chNum) {
        const int slotA = a.FindRow(chNum);
        const int slotB = b.FindRow(chNum);
        const QString label = ChannelLabel(chNum);
        if (slotA < 0 && slotB < 0)
            continue;
        if (slotA < 0 || slotB < 0) {
            out.append({QStringLiteral("channel"), label, {}, slotA < 0 ? kAdded : kRemoved, {}, {}});
            continue;
        }
        for (const ChannelFieldText& field : kChannelFieldTexts) {
            const QString before = field.text(a.rows[slotA], a.FreTx[slotA]);
            const QString after = field.text(b.rows[slotB], b.FreTx[slotB]);
            if (before != after)
                out.append({QStringLiteral("channel"), label, QLatin1String(field.name), kChanged, before, after});
        }
    }
}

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

void CompareText(const char* name, const QString& a, const QString& b, QList<Difference>& out)
{
    if (TrimFixedText(a) != TrimFixedText(b))
        out.append({QStringLiteral("setting"), QLatin1String(name), {}, kChanged, Quoted(a), Quoted(b)});
}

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

std::set<int> BankMembers(const std::array<int16_t, kBankSlots>& bank)
{
    std::set<int> members;
    for (int16_t chNum : bank) {
        if (chNum > 0)
            members.insert(chNum);
    }
    return members;
}

void CompareBanks(const BankTable& a, const BankTable& b, QList<Difference>& out)
{
    for (int bank = 0; bank < kBankCount; ++bank) {
        const std::set<int> inA = BankMembers(a[bank]);
        const std::set<int> inB = BankMembers(b[bank]);
        std::set<int> all = inA;
        all.insert(inB.begin(), inB.end());
        for (int chNum : all) {
            if (inA.count(chNum) != inB.count(chNum)) {
                out.append({QStringLiteral("bank"), QStringLiteral("Bank %1").arg(bank + 1), ChannelLabel(chNum),
                    inA.count(chNum) ? kRemoved : kAdded, {}, {}});
            }
        }
    }
}

QString Hex(int address)
{
    return QStringLiteral("0x") + QString::number(address, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

} // namespace

QString Difference::text() const
{
    if (change != kChanged) {
        return field.isEmpty() ? QStringLiteral("%1 %2").arg(item, change)
                               : QStringLiteral("%1: %2 %3").arg(item, field, change);
    }
    const QString what = field.isEmpty() ? item : item + QLatin1Char(' ') + field;
    return QStringLiteral("%1: %2 -> %3").arg(what, from, to);
}

QString Difference::text(const QString& onlyInA, const QString& onlyInB) const
{
    if (change == kChanged)
        return text();
    Difference sided = *this;
    sided.change = change == kAdded ? onlyInB : onlyInA;
    return sided.text();
}

QList<Difference> CompareDataCopies(const DataCopy& a, const DataCopy& b)
{
    QList<Difference> out;
    CompareChannels(a, b, out);
    CompareOptions(a.header.Options, b.header.Options, out);
    CompareBanks(a.header.Banks, b.header.Banks, out);
    return out;
}

QList<Difference> CompareImages(const CloneImage& a, const CloneImage& b)
{
    QList<Difference> out;
    for (int address = kCloneFirstBlock; address < kCloneImageSize; ++address) {
        if (a[address] == b[address])
            continue;
        const int first = address;
        while (address + 1 < kCloneImageSize && a[address + 1] != b[address + 1])
            ++address;
        out.append({QStringLiteral("image"), QStringLiteral("bytes %1-%2").arg(Hex(first), Hex(address)), {},
            kChanged, QString(), QString()});
    }
    return out;
}

QJsonArray DifferencesJson(const QList<Difference>& differences)
{
    QJsonArray array;
    for (const Difference& d : differences) {
        QJsonObject object{{QStringLiteral("kind"), d.kind}, {QStringLiteral("item"), d.item},
            {QStringLiteral("change"), d.change}};
        if (!d.field.isEmpty())
            object.insert(QStringLiteral("field"), d.field);
        if (d.change == kChanged && d.kind != QLatin1String("image")) {
            object.insert(QStringLiteral("from"), d.from);
            object.insert(QStringLiteral("to"), d.to);
        }
        array.append(object);
    }
    return array;
}

QStringList DifferenceTexts(const QList<Difference>& differences)
{
    QStringList texts;
    for (const Difference& d : differences)
        texts << (d.kind == QLatin1String("image") ? QStringLiteral("image %1 differ").arg(d.item) : d.text());
    return texts;
}

QStringList DifferenceTexts(const QList<Difference>& differences, const QString& onlyInA, const QString& onlyInB)
{
    QStringList texts = DifferenceTexts(differences);
    for (int i = 0; i < differences.size(); ++i) {
        if (differences[i].kind != QLatin1String("image"))
            texts[i] = differences[i].text(onlyInA, onlyInB);
    }
    return texts;
}

} // namespace zw7j
