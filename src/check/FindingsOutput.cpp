/*
 * Turns findings into text for people and scripts. FindingLine joins one finding's four parts with
 * tabs, and FindingsJson builds one object per finding in list order. Both treat an empty channel
 * label as no channel.
 */
#include "check/FindingsOutput.h"

#include <QJsonObject>
#include <QJsonValue>

namespace zw7j {

namespace {

QString OrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QJsonValue OrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

QString FindingLine(const Finding& finding)
{
    return QStringList{SeverityName(finding.severity), OrDash(FindingLabel(finding)), OrDash(finding.field), finding.message}
        .join(QLatin1Char('\t'));
}

QJsonArray FindingsJson(const QList<Finding>& findings)
{
    QJsonArray array;
    for (const Finding& finding : findings) {
        // The label decides both keys: an empty label writes null for the channel number too,
        // whatever the channel field holds.
        const QString label = FindingLabel(finding);
        array.append(QJsonObject{
            {QStringLiteral("severity"), SeverityName(finding.severity)},
            {QStringLiteral("channel"), label.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(finding.channel)},
            {QStringLiteral("label"), OrNull(label)},
            {QStringLiteral("field"), OrNull(finding.field)},
            {QStringLiteral("message"), finding.message},
        });
    }
    return array;
}

} // namespace zw7j
