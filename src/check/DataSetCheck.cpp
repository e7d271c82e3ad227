/*
 * Collects the channel, option and bank findings, appended in that order to one new list.
 */
#include "check/DataSetCheck.h"

#include "check/CheckParts.h"

namespace zw7j {

QList<Finding> CheckDataSet(const DataCopy& copy, const BandLimits& limits)
{
    QList<Finding> findings;
    check_parts::CheckChannels(copy, limits, findings);
    check_parts::CheckOptions(copy, findings);
    check_parts::CheckBanks(copy, findings);
    return findings;
}

} // namespace zw7j
