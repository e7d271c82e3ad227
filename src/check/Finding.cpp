/*
 * Gives a severity's word, a channel label only for numbers from 1 to kMaxChannels, tallies by
 * severity, and the one-line summary.
 */
#include "check/Finding.h"

#include "values/ChannelLabel.h"
#include "values/ChannelNumbers.h"

namespace zw7j {

namespace {

QString Counted(int count, const char* oneThing)
{
    // Adds an "s" unless the count is exactly one, so 0 gives "0 errors" and 1 gives "1 error".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(oneThing), count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString SeverityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString FindingLabel(const Finding& finding)
{
    if (finding.channel < 1 || finding.channel > kMaxChannels)
        return QString();
    return ChannelLabel(finding.channel);
}

FindingCounts CountFindings(const QList<Finding>& findings)
{
    FindingCounts counts;
    for (const Finding& finding : findings)
        ++(finding.severity == Severity::Error ? counts.errors : counts.warnings);
    return counts;
}

QString FindingsSummary(const FindingCounts& counts)
{
    return Counted(counts.errors, "error") + QStringLiteral(", ") + Counted(counts.warnings, "warning");
}

} // namespace zw7j
