/*
 * Writes a data set as one JSON object with every value as held: options by field name, rows in
 * table order, each row with its FreTx from the copy's separate list, and banks as arrays of
 * numbers. The keys written are exactly those DataSetFromJson takes, and it refuses a missing or
 * extra key, so a key added or renamed here must change there too. QJsonObject keeps its keys
 * sorted, so the written order does not follow insertion order.
 */
#include "interchange/DataSetJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zw7j {

namespace {

// Any container of numbers as a JSON array in its own order; used for Reserved words and bank
// slots.
template <typename Container>
QJsonArray NumberArray(const Container& numbers)
{
    QJsonArray array;
    for (const auto number : numbers)
        array.append(number);
    return array;
}

template <std::size_t N>
void AddFields(QJsonObject& object, const std::array<OptionField, N>& fields, const OptionSettings& options)
{
    // Each field keyed by its name and read through its member pointer; ReadFields reads the same
    // lists back.
    for (const OptionField& field : fields)
        object.insert(QLatin1String(field.name), options.*field.member);
}

QJsonObject OptionsToJson(const OptionSettings& options)
{
    QJsonObject object;
    AddFields(object, kOptionFieldsBeforeCwId, options);
    AddFields(object, kOptionFieldsBeforePassword, options);
    AddFields(object, kOptionFieldsAfterDtmf, options);
    for (int key = 0; key < kPKeyCount; ++key)
        object.insert(QStringLiteral("P%1Channel").arg(key + 1), options.PChannel[key]);
    object.insert(QStringLiteral("CwId"), options.CwId);
    object.insert(QStringLiteral("Password"), options.Password);
    QJsonArray memories;
    for (const QString& memory : options.DtmfMemories)
        memories.append(memory);
    object.insert(QStringLiteral("DtmfMemories"), memories);
    object.insert(QStringLiteral("Reserved"), NumberArray(options.Reserved));
    return object;
}

// freTx is passed in because the copy holds transmit frequencies apart from the rows.
QJsonObject RowToJson(const ChannelRecord& row, double freTx)
{
    return QJsonObject{
        {QStringLiteral("ChNum"), row.ChNum},
        {QStringLiteral("InUse"), row.InUse},
        {QStringLiteral("Scan"), row.Scan},
        {QStringLiteral("FreRx"), row.FreRx},
        {QStringLiteral("FreTx"), freTx},
        {QStringLiteral("Offset"), row.Offset},
        {QStringLiteral("Power"), row.Power},
        {QStringLiteral("EnCTCSS"), row.EnCTCSS},
        {QStringLiteral("DeCTCSS"), row.DeCTCSS},
        {QStringLiteral("EnCDCSS"), row.EnCDCSS},
        {QStringLiteral("DeCDCSS"), row.DeCDCSS},
        {QStringLiteral("OffsetMode"), row.OffsetMode},
        {QStringLiteral("DUP"), row.DUP},
        {QStringLiteral("WN"), row.WN},
        {QStringLiteral("Step"), row.Step},
        {QStringLiteral("SQLType"), row.SQLType},
        {QStringLiteral("Name"), row.Name},
        {QStringLiteral("Reserved"), NumberArray(row.Reserved)},
    };
}

} // namespace

QJsonObject DataSetToJson(const DataCopy& copy)
{
    QJsonArray rows;
    for (int slot = 0; slot < copy.RowCount(); ++slot)
        rows.append(RowToJson(copy.rows[slot], copy.FreTx[slot]));
    QJsonArray banks;
    // Every slot is written, empty ones included, so each bank array keeps its full length, which
    // the reader requires.
    for (const auto& bank : copy.header.Banks)
        banks.append(NumberArray(bank));
    return QJsonObject{
        {QStringLiteral("ModelCode"), copy.header.ModelCode},
        {QStringLiteral("BandVariant"), copy.header.BandVariant},
        {QStringLiteral("Options"), OptionsToJson(copy.header.Options)},
        {QStringLiteral("Rows"), rows},
        {QStringLiteral("Banks"), banks},
    };
}

QByteArray DataSetJsonText(const DataCopy& copy)
{
    // One line; QJsonDocument writes doubles in their shortest form that reads back exactly.
    return QJsonDocument(DataSetToJson(copy)).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace zw7j
