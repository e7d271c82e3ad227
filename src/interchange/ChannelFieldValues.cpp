/*
 * Turns a field name and a value text into a value for that field, or into an English message
 * saying why there is none. The name is looked up without regard to case among the receive
 * frequency field and then the fields a change of many channels sets, the first match winning. A
 * field with no choice list takes the text as typed, and ManyChannelFieldTakes decides whether it
 * is valid. A field with a list needs the trimmed text to equal one of its entries, again without
 * regard to case.
 */
#include "interchange/ChannelFieldValues.h"

#include "values/ChoiceLists.h"
#include "values/EchoedText.h"

#include <optional>
#include <vector>

namespace zw7j {

namespace {

// The fields a value can be given for by name: the receive frequency, then those a change of many
// channels sets.
std::vector<ManyChannelField> NamedFields()
{
    // The receive frequency comes first, so it wins if another field has the same name.
    std::vector<ManyChannelField> fields{kReceiveFrequencyField};
    fields.insert(fields.end(), kManyChannelFields.begin(), kManyChannelFields.end());
    return fields;
}

std::optional<ManyChannelField> FieldNamed(const QString& name)
{
    // The list is built anew on each call and scanned in order, so the first field whose name
    // matches is returned.
    for (const ManyChannelField& field : NamedFields()) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

// The names come in the same order as the lookup, for the message about an unknown field.
QString FieldNames()
{
    QStringList names;
    for (const ManyChannelField& field : NamedFields())
        names.append(QLatin1String(field.name));
    return names.join(QStringLiteral(", "));
}

} // namespace

ChannelFieldValueParse ParseChannelFieldValue(const QString& fieldName, const QString& text, const LanguageTexts& texts)
{
    const std::optional<ManyChannelField> field = FieldNamed(fieldName);
    if (!field)
        return QStringLiteral("unknown field \"%1\" (fields: %2)").arg(Echoed(fieldName), FieldNames());
    const QStringList choices = ManyChannelFieldChoices(field->fieldId, texts);
    // An empty choice list marks a typed field: a name or a frequency.
    if (choices.isEmpty()) {
        // The typed text goes in as given; only list entries are matched after trimming.
        const ManyChannelFieldValue typed{field->fieldId, FieldValue::Text(text)};
        if (!ManyChannelFieldTakes(typed, texts)) {
            // Every typed field other than Name is reported as a frequency in MHz.
            return field->fieldId == FieldName
                ? QStringLiteral("Name \"%1\" is not a channel name (at most 6 of 0-9, A-Z, a-z, blank, - + * / @, "
                                 "or letters with accents, which are spelt plain)").arg(Echoed(text))
                : QStringLiteral("%1 \"%2\" is not a number of MHz").arg(QLatin1String(field->name), Echoed(text));
        }
        return typed;
    }
    // If a list holds the same entry twice, the first position wins.
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].compare(text.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // The step editor offers a shorter list than the field's; the field keeps the full list's position.
        const int stored = field->fieldId == FieldStep ? ListIndexOfText(StepList(), choices[i]) : int(i);
        return ManyChannelFieldValue{field->fieldId, FieldValue::Index(stored)};
    }
    // No entry matched. The message lists the entries in the language's words.
    return QStringLiteral("%1 \"%2\" is not in its list (%3)").arg(QLatin1String(field->name), Echoed(text),
        choices.join(QStringLiteral(", ")));
}

} // namespace zw7j
