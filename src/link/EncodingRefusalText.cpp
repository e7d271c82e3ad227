/*
 * Builds the function that turns an encoder's refusal into one line of the language's text, naming
 * where it happened, which field it was and which value was refused.
 */
#include "link/EncodingRefusalText.h"

#include "lang/TextIds.h"

namespace zw7j {

DescribeRefusal RefusalDescriber(const LanguageTexts& texts)
{
    // The lambda captures texts by reference, so the LanguageTexts passed in must outlive the
    // describer that is returned.
    return [&texts](const EncodingRefusal& refusal) {
        using Place = EncodingRefusal::Place;
        const QString line = texts.LanguageText(TextId::Message::RefusedValue);
        // An empty RefusedValue text gives an empty line, and the place texts are not looked up.
        if (line.isEmpty())
            return QString();
        QString where;
        switch (refusal.place) {
        case Place::Channel: where = texts.LanguageText(TextId::Message::RefusedInChannel).arg(refusal.channel); break;
        case Place::Options: where = texts.LanguageText(TextId::Message::RefusedInOptions); break;
        case Place::ChannelTable: where = texts.LanguageText(TextId::Message::RefusedInChannelTable); break;
        }
        return line.arg(where, refusal.field, refusal.value);
    };
}

} // namespace zw7j
