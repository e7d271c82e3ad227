#include "link/PortOpenMessage.h"

#include "lang/TextIds.h"

namespace zw7j {

namespace {

QString AdviceFor(const Transport::OpenResult& result, const QString& device)
{
    if (device.isEmpty())
        return QStringLiteral("No serial port is chosen: choose one in the Comm Port dialog of the Set menu.");
    switch (result.failure) {
    case Transport::OpenFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral("Your user may not use %1: add your user to the group that owns it "
                              "(usually \"dialout\"), then log out and log in again.").arg(device);
#else
        return QStringLiteral("Your user may not use %1: ask the administrator of this computer for access to it.").arg(device);
#endif
    case Transport::OpenFailure::NotFound:
        return QStringLiteral("The port %1 was not found: check that the cable is plugged in and that the port setting is right.").arg(device);
    case Transport::OpenFailure::Busy:
        return QStringLiteral("Another program is using %1: close that program and try again.").arg(device);
    default:
        return result.detail.isEmpty() ? QStringLiteral("Port: %1.").arg(device)
                                       : QStringLiteral("Port: %1 (%2).").arg(device, result.detail);
    }
}

} // namespace

QString PortOpenFailureText(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& devicePath)
{
    return texts.LanguageText(TextId::Message::PortCannotOpen) + QStringLiteral("\r\n") + AdviceFor(result, devicePath);
}

} // namespace zw7j
