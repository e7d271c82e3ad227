/*
 * Picks the editor for a finding by testing, in order, the Banks field, a channel number, and the
 * DTMF dialog's fields; anything else goes to the function settings.
 */
#include "check/FindingPlace.h"

#include "core/ChannelFieldNames.h"

#include <array>

namespace zw7j {

namespace {

// The fields the DTMF dialog edits.
constexpr std::array<const char*, 4> kDtmfFields{"DtmfMode", "DtmfDelay", "DtmfSpeed", "DtmfMemories"};

} // namespace

FindingPlace PlaceOf(const Finding& finding)
{
    if (finding.field == QLatin1String("Banks"))
        return {FindingHolder::Banks, finding.channel, 0, finding.item};
    // This test must come after the Banks test, since a bank finding can carry a channel number
    // too.
    if (finding.channel != kNoChannel)
        return {FindingHolder::ChannelCell, finding.channel, ChannelFieldIdOfName(finding.field), 0};
    for (const char* name : kDtmfFields) {
        if (finding.field == QLatin1String(name))
            return {FindingHolder::DtmfMemories, kNoChannel, 0, finding.item};
    }
    return {FindingHolder::FunctionSettings, kNoChannel, 0, finding.item};
}

} // namespace zw7j
