/*
 * Reads a data set back from JSON text and refuses the whole text at the first fault, naming the
 * key's path, as in "Rows[3].Name: …". Each reader throws a Refusal that only DataSetFromJson
 * catches, so a partly read copy is never returned. QJsonDocument parses the text first.
 * RepeatedKeyCheck then walks the same bytes for keys given twice, which the parsed object no
 * longer shows. ObjectReader keeps each object exact: every expected key is taken by name, and
 * finish then refuses any key not taken.
 */
#include "interchange/DataSetJsonRead.h"

#include "values/ChannelNumbers.h"
#include "values/EchoedText.h"
#include "values/FixedText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zw7j {

namespace {

// Thrown by the readers below with the path of the key and what is wrong with it; caught once.
struct Refusal {
    QString text;
};

// The message is the path, a colon and the reason, e.g. "Rows[3].ChNum: channel 5 is given twice".
[[noreturn]] void Refuse(const QString& path, const QString& why)
{
    throw Refusal{path + QStringLiteral(": ") + why};
}

// A refused value as a message shows it: strings quoted through Echoed, numbers with 17
// significant digits so that 0.1 reads 0.10000000000000001 and a value merely close to it reads
// differently; arrays and objects are only named.
QString Shown(const QJsonValue& value)
{
    if (value.isString())
        return QLatin1Char('"') + Echoed(value.toString()) + QLatin1Char('"');
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    return value.isArray() ? QStringLiteral("an array") : QStringLiteral("an object");
}

// A top-level key has no prefix: "Options", then "Options.CwId" inside it.
QString KeyPath(const QString& objectPath, const QString& key)
{
    return objectPath.isEmpty() ? key : objectPath + QLatin1Char('.') + key;
}

// Walks a text the JSON parser has taken and refuses the first key an object holds twice, which
// the parser would take silently, the last one winning. Paths are spelt as show --json spells them.
class RepeatedKeyCheck {
public:
    explicit RepeatedKeyCheck(QByteArrayView json) : m_json(json)
    {
        // The parser takes a byte order mark in front of the text.
        if (m_json.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    // Runs only on text the parser accepted, so it does no checking of its own: a colon is stepped
    // over without looking, and a number, true, false or null is skipped up to the next separator
    // or blank.
    void value(const QString& path)
    {
        skipSpace();
        const char c = peek();
        if (c == '{')
            object(path);
        else if (c == '[')
            array(path);
        else if (c == '"')
            string();
        else
            while (!atEnd() && peek() != ',' && peek() != ']' && peek() != '}' && !IsSpace(peek()))
                ++m_pos;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    bool atEnd() const { return m_pos >= m_json.size(); }
    char peek() const { return atEnd() ? '\0' : m_json[m_pos]; }

    void object(const QString& path)
    {
        ++m_pos;
        QSet<QString> keys;
        while (!atEnd()) {
            skipSpace();
            if (peek() == '}')
                break;
            const QString key = string();
            const QString keyPath = KeyPath(path, Echoed(key));
            if (keys.contains(key))
                throw Refusal{keyPath + QStringLiteral(" appears twice")};
            keys.insert(key);
            skipSpace();
            ++m_pos;    // the colon
            value(keyPath);
            skipSpace();
            if (peek() != ',')
                break;
            ++m_pos;
        }
        ++m_pos;
    }

    void array(const QString& path)
    {
        ++m_pos;
        for (qsizetype index = 0; !atEnd(); ++index) {
            skipSpace();
            if (peek() == ']')
                break;
            // Elements are named by index, so a repeated key in the third row reads "Rows[2].Name
            // appears twice".
            value(QStringLiteral("%1[%2]").arg(path).arg(index));
            skipSpace();
            if (peek() != ',')
                break;
            ++m_pos;
        }
        ++m_pos;
    }

    // The string at the position, its escapes undone by the parser itself.
    QString string()
    {
        // Starts after the opening quote; a backslash also skips the character after it, so an
        // escaped quote does not end the string.
        const qsizetype start = ++m_pos;
        while (!atEnd() && peek() != '"')
            m_pos += peek() == '\\' ? 2 : 1;
        // std::min keeps the slice inside the text when the skip over a final backslash steps past
        // its end.
        const QByteArrayView raw = m_json.sliced(start, std::min(m_pos, m_json.size()) - start);
        ++m_pos;
        if (!raw.contains('\\'))
            return QString::fromUtf8(raw);
        // With an escape present, the raw bytes go back to QJsonDocument inside a one-element
        // array, so escapes are decoded exactly as the main parse decoded them.
        return QJsonDocument::fromJson("[\"" + raw.toByteArray() + "\"]").array().at(0).toString();
    }

    void skipSpace()
    {
        while (IsSpace(peek()))
            ++m_pos;
    }

    QByteArrayView m_json;
    qsizetype m_pos = 0;
};

// An object's keys, each read once by name; what is left unread is not a key the form has.
class ObjectReader {
public:
    // An empty path is the whole text, so a top-level array is refused as "(the whole text): an
    // array is not an object".
    ObjectReader(const QJsonValue& value, QString path) : m_path(std::move(path))
    {
        if (!value.isObject())
            Refuse(m_path.isEmpty() ? QStringLiteral("(the whole text)") : m_path, Shown(value) + QStringLiteral(" is not an object"));
        m_object = value.toObject();
    }

    QString pathOf(const QString& key) const { return KeyPath(m_path, key); }

    // Taking marks the key as read for finish; taking it again is allowed and finds the same
    // value.
    QJsonValue take(const QString& key)
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            Refuse(pathOf(key), QStringLiteral("the key is missing"));
        m_read.insert(key);
        return *found;
    }

    // Every key has been read: one more is mistyped or does not belong here.
    void finish() const
    {
        // Must be called after every take for this object; keys come in QJsonObject's sorted
        // order, so of several unknown keys the first in that order is named.
        for (const QString& key : m_object.keys()) {
            if (!m_read.contains(key))
                Refuse(pathOf(Echoed(key)), QStringLiteral("not a key of this object (mistyped?)"));
        }
    }

private:
    QJsonObject m_object;
    QString m_path;
    QSet<QString> m_read;
};

int16_t Whole16(const QJsonValue& value, const QString& path)
{
    // A JSON number that is whole and fits in 16 bits: 3.5 and 40000 are refused, as is any
    // non-number, whose NaN default also fails the whole-number test.
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || number != std::trunc(number) || number < std::numeric_limits<int16_t>::min()
        || number > std::numeric_limits<int16_t>::max())
        Refuse(path, Shown(value) + QStringLiteral(" is not a whole number from -32768 to 32767"));
    return static_cast<int16_t>(number);
}

double Finite(const QJsonValue& value, const QString& path)
{
    // Any JSON number that is finite; anything else is refused.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        Refuse(path, Shown(value) + QStringLiteral(" is not a finite number"));
    return value.toDouble();
}

// A fixed-width text: at most `width` Latin-1 characters, padded with blanks to the width.
QString FixedText(const QJsonValue& value, int width, const QString& path)
{
    // Length counts UTF-16 code units, and any unit above 0xFF, surrogates included, is refused; a
    // shorter text is padded to `width`, so a padded and an unpadded spelling read the same.
    if (!value.isString())
        Refuse(path, Shown(value) + QStringLiteral(" is not a text"));
    const QString text = value.toString();
    if (text.size() > width)
        Refuse(path, Shown(value) + QStringLiteral(" is longer than %1 characters").arg(width));
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            Refuse(path, Shown(value) + QStringLiteral(" holds %1, which is not a Latin-1 character").arg(c));
    }
    return PadFixedText(text, width);
}

QJsonArray ArrayOf(const QJsonValue& value, qsizetype size, const QString& path)
{
    // A negative size accepts any length; otherwise the count must match exactly.
    if (!value.isArray())
        Refuse(path, Shown(value) + QStringLiteral(" is not an array"));
    const QJsonArray array = value.toArray();
    if (size >= 0 && array.size() != size)
        Refuse(path, QStringLiteral("has %1 entries, not %2").arg(array.size()).arg(size));
    return array;
}

// N comes from the destination array, so Reserved words and each bank need exactly as many entries
// as the data set holds.
template <std::size_t N>
void ReadWholeArray(const QJsonValue& value, std::array<int16_t, N>& numbers, const QString& path)
{
    const QJsonArray array = ArrayOf(value, qsizetype(N), path);
    for (std::size_t i = 0; i < N; ++i)
        numbers[i] = Whole16(array[qsizetype(i)], QStringLiteral("%1[%2]").arg(path).arg(i));
}

// The reading side of AddFields: the same field lists, each key required.
template <std::size_t N>
void ReadFields(ObjectReader& object, const std::array<OptionField, N>& fields, OptionSettings& options)
{
    for (const OptionField& field : fields) {
        const QString key = QLatin1String(field.name);
        options.*field.member = Whole16(object.take(key), object.pathOf(key));
    }
}

// Takes the keys OptionsToJson writes; finish runs last, so an unknown key is refused only after
// every expected one was read.
OptionSettings ReadOptions(const QJsonValue& value)
{
    ObjectReader object(value, QStringLiteral("Options"));
    OptionSettings options;
    ReadFields(object, kOptionFieldsBeforeCwId, options);
    ReadFields(object, kOptionFieldsBeforePassword, options);
    ReadFields(object, kOptionFieldsAfterDtmf, options);
    for (int key = 0; key < kPKeyCount; ++key) {
        const QString name = QStringLiteral("P%1Channel").arg(key + 1);
        options.PChannel[key] = Whole16(object.take(name), object.pathOf(name));
    }
    options.CwId = FixedText(object.take(QStringLiteral("CwId")), kCwIdWidth, object.pathOf(QStringLiteral("CwId")));
    options.Password = FixedText(object.take(QStringLiteral("Password")), kPasswordWidth, object.pathOf(QStringLiteral("Password")));
    const QString memoriesPath = object.pathOf(QStringLiteral("DtmfMemories"));
    const QJsonArray memories = ArrayOf(object.take(QStringLiteral("DtmfMemories")), kDtmfMemoryCount, memoriesPath);
    for (int i = 0; i < kDtmfMemoryCount; ++i)
        options.DtmfMemories[i] = FixedText(memories[i], kDtmfMemoryWidth, QStringLiteral("%1[%2]").arg(memoriesPath).arg(i));
    ReadWholeArray(object.take(QStringLiteral("Reserved")), options.Reserved, object.pathOf(QStringLiteral("Reserved")));
    object.finish();
    return options;
}

// The 16-bit fields of a row, by their show --json names.
struct RowField {
    const char* name;
    int16_t ChannelRecord::*member;
};
// ChNum is read with the other 16-bit fields and checked afterwards, so a bad value in any of them
// is refused before a bad channel number.
constexpr std::array<RowField, 13> kRowWholeFields{{
    {"InUse", &ChannelRecord::InUse}, {"Scan", &ChannelRecord::Scan}, {"Power", &ChannelRecord::Power},
    {"EnCTCSS", &ChannelRecord::EnCTCSS}, {"DeCTCSS", &ChannelRecord::DeCTCSS}, {"EnCDCSS", &ChannelRecord::EnCDCSS},
    {"DeCDCSS", &ChannelRecord::DeCDCSS}, {"OffsetMode", &ChannelRecord::OffsetMode}, {"DUP", &ChannelRecord::DUP},
    {"WN", &ChannelRecord::WN}, {"Step", &ChannelRecord::Step}, {"SQLType", &ChannelRecord::SQLType},
    {"ChNum", &ChannelRecord::ChNum},
}};

// Any number of rows up to kMaxChannels, appended in array order; FreTx goes to AppendRow beside
// the record, not into it.
void ReadRows(const QJsonValue& value, DataCopy& copy)
{
    const QJsonArray rows = ArrayOf(value, -1, QStringLiteral("Rows"));
    if (rows.size() > kMaxChannels)
        Refuse(QStringLiteral("Rows"), QStringLiteral("has %1 rows, more than the %2 a data set holds").arg(rows.size()).arg(kMaxChannels));
    QSet<int> numbers;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ObjectReader object(rows[i], QStringLiteral("Rows[%1]").arg(i));
        ChannelRecord row;
        for (const RowField& field : kRowWholeFields)
            row.*field.member = Whole16(object.take(QLatin1String(field.name)), object.pathOf(QLatin1String(field.name)));
        // Channel numbers must lie from 1 to kMaxChannels and be unique: with two rows of ChNum 5
        // the second is refused.
        if (row.ChNum < 1 || row.ChNum > kMaxChannels)
            Refuse(object.pathOf(QStringLiteral("ChNum")), QStringLiteral("%1 is not a channel number").arg(row.ChNum));
        if (numbers.contains(row.ChNum))
            Refuse(object.pathOf(QStringLiteral("ChNum")), QStringLiteral("channel %1 is given twice").arg(row.ChNum));
        numbers.insert(row.ChNum);
        row.FreRx = Finite(object.take(QStringLiteral("FreRx")), object.pathOf(QStringLiteral("FreRx")));
        const double freTx = Finite(object.take(QStringLiteral("FreTx")), object.pathOf(QStringLiteral("FreTx")));
        row.Offset = Finite(object.take(QStringLiteral("Offset")), object.pathOf(QStringLiteral("Offset")));
        row.Name = FixedText(object.take(QStringLiteral("Name")), kNameWidth, object.pathOf(QStringLiteral("Name")));
        ReadWholeArray(object.take(QStringLiteral("Reserved")), row.Reserved, object.pathOf(QStringLiteral("Reserved")));
        object.finish();
        copy.AppendRow(row, freTx);
    }
}

// Exactly kBankCount banks, each of the full slot count; slot values are held only to 16 bits, not
// checked as channel numbers.
void ReadBanks(const QJsonValue& value, BankTable& banks)
{
    const QJsonArray array = ArrayOf(value, kBankCount, QStringLiteral("Banks"));
    for (int bank = 0; bank < kBankCount; ++bank)
        ReadWholeArray(array[bank], banks[static_cast<std::size_t>(bank)], QStringLiteral("Banks[%1]").arg(bank));
}

// Parse, repeated keys, then the top object, each throwing at its first fault, so a parse error is
// reported before any key.
DataCopy ReadDataSet(QByteArrayView json, const QString& expectedModel)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (document.isNull()) {
        throw Refusal{QStringLiteral("the text is not JSON: %1 at character %2").arg(parseError.errorString()).arg(parseError.offset)};
    }
    RepeatedKeyCheck(json).value(QString());
    // A top-level array is passed on as a value so that ObjectReader refuses it with the usual
    // message.
    ObjectReader top(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), QString());
    DataCopy copy;
    // Padded like any fixed text and compared trimmed with expectedModel; the refusal takes the
    // key again only to echo the value as given.
    copy.header.ModelCode = FixedText(top.take(QStringLiteral("ModelCode")), kModelCodeWidth, QStringLiteral("ModelCode"));
    if (TrimFixedText(copy.header.ModelCode) != expectedModel)
        Refuse(QStringLiteral("ModelCode"), QStringLiteral("%1 is not the model %2").arg(Shown(top.take(QStringLiteral("ModelCode"))), expectedModel));
    copy.header.BandVariant = Whole16(top.take(QStringLiteral("BandVariant")), QStringLiteral("BandVariant"));
    // Any BandVariant other than 0 is refused.
    if (copy.header.BandVariant != 0)
        Refuse(QStringLiteral("BandVariant"), QStringLiteral("%1 has no band plan: only 0 has one").arg(copy.header.BandVariant));
    copy.header.Options = ReadOptions(top.take(QStringLiteral("Options")));
    ReadRows(top.take(QStringLiteral("Rows")), copy);
    ReadBanks(top.take(QStringLiteral("Banks")), copy.header.Banks);
    // Unknown top-level keys are refused last, after everything else has been read.
    top.finish();
    return copy;
}

} // namespace

DataSetJsonRead DataSetFromJson(QByteArrayView json, const QString& expectedModel)
{
    DataSetJsonRead result;
    try {
        result.copy = ReadDataSet(json, expectedModel);
    } catch (const Refusal& refusal) {
        // On a refusal only error is set; nothing of the partly read data reaches result.copy.
        result.error = refusal.text;
    }
    return result;
}

} // namespace zw7j
