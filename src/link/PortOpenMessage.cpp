/*
 * Builds the text shown when a port will not open. PortOpenAdvice first asks DiagnosedAdvice for
 * the exact reason in the user's language, using the group, access facts, holder and failure that
 * the result carries. Where that gives nothing (no device, a failure it has no case for, or an
 * empty language text), it falls back to the fixed English sentences of AdviceFor. Sentences about
 * known holder programs are added in either case, and PortOpenFailureText puts the general
 * cannot-open line in front.
 */
#include "link/PortOpenMessage.h"

#include "lang/TextIds.h"
#include "link/PortDiagnosis.h"

#include <array>

namespace zw7j {

namespace {

// The read and write bits of one class of users in a permission mode.
constexpr unsigned kReadWrite = 06;

// Who may read and write a device, by its mode: its owner, its group, everyone; root always.
QString WhoMayUse(const LanguageTexts& texts, const DeviceAccess& access)
{
    // Owner, group, others: from the highest bits down.
    const std::array<QString, 3> classes{texts.LanguageText(TextId::Message::PortUserOwner).arg(access.owner),
        texts.LanguageText(TextId::Message::PortUserGroup).arg(access.group), texts.LanguageText(TextId::Message::PortUserEveryone)};
    QStringList who;
    for (size_t i = 0; i < classes.size(); ++i) {
        // For i = 0, 1 and 2 the mode is shifted by 6, 3 and 0, which brings the owner, group and
        // others bits to the low three. A class counts only when both read and write are set, so
        // mode 0660 gives owner and group, and 0640 gives only the owner.
        if (((access.mode >> (3 * (2 - i))) & kReadWrite) == kReadWrite)
            who << classes[i];
    }
    // When no class may read and write, only root may use the device.
    return who.isEmpty() ? texts.LanguageText(TextId::Message::PortUserRootOnly) : who.join(QStringLiteral(", "));
}

// The udev rule that gives the logged-in user devices named as this one is (ttyUSB0 ->
// ttyUSB[0-9]*).
QString UdevRule(const QString& device)
{
    QString name = device.section(QLatin1Char('/'), -1);
    // Trailing digits are cut, so "/dev/ttyACM0" gives "ttyACM". A name that does not start with
    // "tty" falls back to "ttyUSB".
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    if (!name.startsWith(QLatin1String("tty")))
        name = QStringLiteral("ttyUSB");
    return QStringLiteral("KERNEL==\"%1[0-9]*\", MODE=\"0660\", TAG+=\"uaccess\"").arg(name);
}

// Where no group would help: who may use the device, and how to change that.
QString NoGroupHelpsAdvice(const LanguageTexts& texts, const DeviceAccess& access, const QString& device)
{
    const QString text = texts.LanguageText(TextId::Message::PortNoGroupHelps);
    // An empty language text gives empty advice, so DiagnosedAdvice returns empty and
    // PortOpenAdvice uses AdviceFor instead.
    if (text.isEmpty())
        return QString();
    // The mode is printed in octal with at least three digits: 060 prints as "060" and 0600 as
    // "600".
    const QString mode = QString::number(access.mode, 8).rightJustified(3, QLatin1Char('0'));
    // A pseudo-terminal gets the text about its owner; any other device gets a udev rule built
    // from its name.
    const QString fix = access.pseudoTerminal ? texts.LanguageText(TextId::Message::PortPseudoTerminalOwner)
                                              : texts.LanguageText(TextId::Message::PortUdevRule).arg(UdevRule(device));
    return text.arg(device, access.owner, access.group, mode, WhoMayUse(texts, access)) + QLatin1Char(' ') + fix;
}

// The exact reason where the system told it and the language has words for it.
QString DiagnosedAdvice(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& device)
{
    switch (result.failure) {
    case Transport::OpenFailure::PermissionDenied:
        // The group is filled in only where joining it would help; otherwise the device's access
        // facts say who may use it.
        if (!result.group.isEmpty())
            return texts.LanguageText(TextId::Message::PortNoPermission).arg(device, result.group, result.user);
        // Without access facts there is nothing exact to say, and the empty result leads to the
        // fallback.
        return result.access ? NoGroupHelpsAdvice(texts, *result.access, device) : QString();
    case Transport::OpenFailure::Busy:
        if (result.holder.isEmpty())
            return texts.LanguageText(TextId::Message::PortHeldByAnother).arg(device);
        return texts.LanguageText(TextId::Message::PortHeldBy).arg(device, result.holder);
    case Transport::OpenFailure::NotSerial:
        return texts.LanguageText(TextId::Message::PortNotSerial).arg(device);
    // NotFound and any other failure get no diagnosed wording here, so AdviceFor's sentence is
    // used.
    default:
        return QString();
    }
}

QString AdviceFor(const Transport::OpenResult& result, const QString& device)
{
    // This is checked before the failure, since without a device every other sentence would name
    // nothing.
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
    case Transport::OpenFailure::NotSerial:
        return QStringLiteral("%1 is not a serial device.").arg(device);
    case Transport::OpenFailure::Busy:
        return QStringLiteral("Another program is using %1: close that program and try again.").arg(device);
    default:
        // The port layer's own error words are added in parentheses where there are any.
        return result.detail.isEmpty() ? QStringLiteral("Port: %1.").arg(device)
                                       : QStringLiteral("Port: %1 (%2).").arg(device, result.detail);
    }
}

} // namespace

QString KnownHolderAdvice(const LanguageTexts& texts, const Transport::OpenResult& result)
{
    QStringList advice;
    for (const QString& program : result.knownHolders) {
        // Every program other than kModemProber gets the braille driver's text. A text the
        // language lacks is skipped.
        const int id = program == kModemProber ? TextId::Message::ModemProberHolds : TextId::Message::BrailleDriverClaims;
        if (const QString text = texts.LanguageText(id); !text.isEmpty())
            advice << text;
    }
    return advice.join(QLatin1Char(' '));
}

QString PortOpenAdvice(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& devicePath)
{
    // An empty path skips the diagnosis, so AdviceFor's sentence about choosing a port is used.
    QString advice = devicePath.isEmpty() ? QString() : DiagnosedAdvice(texts, result, devicePath);
    if (advice.isEmpty())
        advice = AdviceFor(result, devicePath);
    if (const QString holders = KnownHolderAdvice(texts, result); !holders.isEmpty())
        advice += QLatin1Char(' ') + holders;
    return advice;
}

QString PortOpenFailureText(const LanguageTexts& texts, const Transport::OpenResult& result, const QString& devicePath)
{
    // A CR LF pair separates the general line from the advice.
    return texts.LanguageText(TextId::Message::PortCannotOpen) + QStringLiteral("\r\n") + PortOpenAdvice(texts, result, devicePath);
}

} // namespace zw7j
