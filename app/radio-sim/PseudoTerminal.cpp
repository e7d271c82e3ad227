/*
 * Gives the simulator a serial-like device. open creates a pseudo-terminal pair, puts the slave
 * side into raw mode at 9600 baud, and makes the master non-blocking. A QSocketNotifier watches
 * the master, and onReadable drains each readable burst into one received signal. write pushes
 * bytes out on the master. close resets both descriptors to -1, so it can be called again; the
 * destructor and every failed step of open call it.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString SystemError(const char* what)
{
    // Reads errno when it is called, so it must come straight after the failing call. In open it
    // runs before close(), which would change errno.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool MakeRaw(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(QString& error)
{
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        error = SystemError("posix_openpt");
        return false;
    }
    const char* slaveName = nullptr;
    // grantpt and unlockpt must succeed before the slave can be opened. The || chain stops at the
    // first failure, so ptsname is only reached after both succeed.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || (slaveName = ::ptsname(m_master)) == nullptr) {
        error = SystemError("pseudo-terminal");
        close();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(slaveName);
    m_slave = ::open(slaveName, O_RDWR | O_NOCTTY);
    // On a MakeRaw failure, errno comes from tcgetattr or tcsetattr.
    if (m_slave < 0 || !MakeRaw(m_slave)) {
        error = SystemError("slave side");
        close();
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PseudoTerminal::onReadable);
    return true;
}

void PseudoTerminal::close()
{
    // The notifier goes first so it never watches a descriptor that has been closed.
    m_notifier.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    if (m_master < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // Partial writes are continued and EINTR is retried; any other failure, including a full
        // buffer on this non-blocking master, drops the rest.
        const ssize_t written = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}

void PseudoTerminal::onReadable()
{
    QByteArray bytes;
    char buffer[256];
    for (;;) {
        // Reads until the master reports nothing more or an error; every chunk ends up in one
        // signal.
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0)
            bytes.append(buffer, count);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}
