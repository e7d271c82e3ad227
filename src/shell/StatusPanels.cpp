#include "shell/StatusPanels.h"

#include "lang/TextIds.h"
#include "ui/ApplyLanguage.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace zw7j {

namespace {
constexpr int kSecondMs = 1000;
constexpr int kMinuteMs = 60 * kSecondMs;
}

StatusPanels::StatusPanels(QWidget* parent)
    : QStatusBar(parent)
    , m_date(new QLabel(this))
    , m_time(new QLabel(this))
{
    setObjectName(QStringLiteral("mainStatusBar"));
    setSizeGripEnabled(true);
    auto* status = new QLabel(QStringLiteral("Status"), this);
    status->setObjectName(QStringLiteral("statusText"));
    m_date->setObjectName(QStringLiteral("statusDate"));
    m_time->setObjectName(QStringLiteral("statusTime"));
    // No name: a screen reader says the role, "status bar", and a name would only repeat it.
    SetAccessibleDescriptionId(*m_date, TextId::AccessibleDescription::StatusDate);
    SetAccessibleDescriptionId(*m_time, TextId::AccessibleDescription::StatusTime);
    addWidget(status, 1);
    addPermanentWidget(m_date);
    addPermanentWidget(m_time);
    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &StatusPanels::showClock);
    showClock();
}

void StatusPanels::addBesideStatus(QWidget* widget)
{
    // The "Status" panel is the one normal widget; the permanent ones follow it.
    insertPermanentWidget(1, widget);
}

void StatusPanels::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(locale.toString(now.time(), QLocale::ShortFormat));
    // Wake just after the text changes next: each minute, or each second where the locale's
    // short time shows seconds.
    const bool showsSeconds = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('s'));
    const int period = showsSeconds ? kSecondMs : kMinuteMs;
    const int msIntoMinute = now.time().second() * kSecondMs + now.time().msec();
    m_clock.start(period - msIntoMinute % period + 20);
}

} // namespace zw7j
