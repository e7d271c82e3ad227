#include "link/PortOpenMessage.h"

#include "link/LinkTexts.h"

namespace zw7j {

namespace {

QString AdviceFor(Transport::OpenFailure failure)
{
    switch (failure) {
    case Transport::OpenFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral("Your user may not use this port: add your user to the group that owns it "
                              "(usually \"dialout\"), then log out and log in again.");
#else
        return QStringLiteral("Your user may not use this port: ask the administrator of this computer for access to it.");
#endif
    case Transport::OpenFailure::NotFound:
        return QStringLiteral("The port was not found: check that the cable is plugged in and that the port setting is right.");
    case Transport::OpenFailure::Busy:
        return QStringLiteral("Another program is using this port: close that program and try again.");
    default:
        return QString();
    }
}

} // namespace

QString PortOpenFailureText(const LanguageTexts& texts, const Transport::OpenResult& result)
{
    const QString text = texts.LanguageText(link_text::kPortCannotOpen);
    const QString advice = AdviceFor(result.failure);
    return advice.isEmpty() ? text : text + QStringLiteral("\r\n") + advice;
}

} // namespace zw7j
