#pragma once

// Test support: a pseudo-terminal pair standing in for a serial device, and a temporary
// home in which a port number is linked to it.
//
//     TempHome home;                 // HOME and XDG_CONFIG_HOME in temporary folders
//     Pty pty;                       // the port opens pty.slave_path(), the test talks on
//     link_port(1, pty.slave_path()) // the master; COM1 now opens the pty
//
// Linux's pty driver keeps 8 data bits and no parity whatever is asked: tests over a pty
// check bytes, not line settings.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace test_support {

class Pty {
  public:
    Pty() {
        char name[PATH_MAX] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
            m_master = m_slave = -1;
            return;
        }
        make_raw(m_master);
        make_raw(m_slave);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_slave_path = name;
    }
    ~Pty() {
        close_master();
        if (m_slave >= 0) {
            ::close(m_slave);
        }
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool valid() const { return m_master >= 0; }
    int master_fd() const { return m_master; }
    // The device path of the port's end. The pair keeps that end open itself as well, so
    // the master never sees a hang-up between the port's closing and its next opening.
    const std::string& slave_path() const { return m_slave_path; }

    // Sends bytes as the device at the far end would, pumping the event loop while the
    // pty's buffer is full so that the port can drain it. False if not all went out.
    bool write_master(const std::string& bytes, int timeout_ms = 5000) {
        const QDeadlineTimer deadline(timeout_ms);
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + sent, bytes.size() - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // What reaches the far end: reads until `expected` bytes have come or the time is
    // up, pumping the event loop so that the port's queued writes go out. With expected
    // 0 it reads for the whole time (to show that nothing, or nothing more, comes).
    std::string read_master(std::size_t expected, int timeout_ms = 2000) {
        std::string got;
        const QDeadlineTimer deadline(timeout_ms);
        while ((expected == 0 || got.size() < expected) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, 5) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0) {
                got.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return got;
    }

    // Hangs up the far end, as when a USB adapter is pulled out.
    void close_master() {
        if (m_master >= 0) {
            ::close(m_master);
            m_master = -1;
        }
    }

  private:
    static void make_raw(int fd) {
        termios tio{};
        if (::tcgetattr(fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_slave_path;
};

// Points HOME and XDG_CONFIG_HOME at fresh temporary folders while it lives, so that the
// settings file and the port links of a test never touch the real home.
class TempHome {
  public:
    TempHome() : m_old_home(saved("HOME")), m_old_config(saved("XDG_CONFIG_HOME")) {
        QDir().mkpath(config_path());
        qputenv("HOME", QFile::encodeName(home_path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_path()));
    }
    ~TempHome() {
        restore("HOME", m_old_home);
        restore("XDG_CONFIG_HOME", m_old_config);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    bool valid() const { return m_home.isValid() && m_config.isValid(); }
    QString home_path() const { return m_home.path(); }
    QString config_path() const { return m_config.path(); }
    QString settings_path() const { return home_path() + QStringLiteral("/kvmrop.ini"); }

  private:
    static std::optional<QByteArray> saved(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) {
            return std::nullopt;
        }
        return qgetenv(name);
    }
    static void restore(const char* name, const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }

    std::optional<QByteArray> m_old_home;
    std::optional<QByteArray> m_old_config;
    QTemporaryDir m_home;
    QTemporaryDir m_config;
};

// Makes port number n open `device` (the link the program looks for under
// $XDG_CONFIG_HOME/quorvel-comm/ports), replacing an earlier link of that number.
inline bool link_port(int port_number, const std::string& device) {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    const QString folder = config + QStringLiteral("/quorvel-comm/ports");
    const QString link = folder + QStringLiteral("/COM%1").arg(port_number);
    QDir().mkpath(folder);
    QFile::remove(link);
    return QFile::link(QString::fromStdString(device), link);
}

}  // namespace test_support
