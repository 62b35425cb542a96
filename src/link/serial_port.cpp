#include "link/serial_port.h"

#include <cerrno>
#include <utility>

#include <QtCore/QFileInfo>

#if defined(Q_OS_WIN)
#include <QtSerialPort/QSerialPortInfo>
#elif defined(Q_OS_LINUX)
#include <poll.h>
#endif

#include "link/port_device_path.h"

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    connect(&m_device, &QSerialPort::readyRead, this, &SerialPort::deliver_received_bytes);
    connect(&m_device, &QSerialPort::errorOccurred, this, &SerialPort::on_device_error);
}

SerialPort::~SerialPort() {
    close();
}

bool SerialPort::open() {
    close();
    const QString path = port_device_path(m_settings.port_number);
    m_device_path = path;
    if (path.isEmpty()) {
        m_last_error = QStringLiteral("%1 is not a serial port name").arg(port_name());
        return false;
    }
    // Open with settings every device takes, then ask for the chosen ones one by one:
    // a setting the device refuses must not keep the port closed.
    m_device.setPortName(path);
    m_device.setBaudRate(9600);
    m_device.setDataBits(QSerialPort::Data8);
    m_device.setParity(QSerialPort::NoParity);
    m_device.setStopBits(QSerialPort::OneStop);
    m_device.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_device.open(QIODevice::ReadWrite)) {
        m_last_error = m_device.errorString();
        m_device.clearError();
        return false;
    }
    // A device lost while its settings are applied (an adapter pulled out at that moment,
    // a driver refusing a rate with an I/O error) closes it: that is a failed open, not
    // a loss after a successful one.
    m_opening = true;
    m_last_error.clear();
    apply_settings_to_device();
    m_opening = false;
    return m_device.isOpen();
}

void SerialPort::apply_settings_to_device() {
    if (const auto rate = device_baud_rate(m_settings.baud_rate)) {
        m_device.setBaudRate(*rate);
    }
    if (const auto bits = device_data_bits(m_settings.data_bits)) {
        m_device.setDataBits(*bits);
    }
    m_device.setParity(device_parity(m_settings.parity_check, m_settings.parity_scheme));
    if (const auto bits = device_stop_bits(m_settings.stop_bits)) {
        m_device.setStopBits(*bits);
    }
    m_device.clearError();
}

void SerialPort::close() {
    // Flushing a device that has gone reports an error; the operator is leaving the port
    // anyway, so that is no loss to tell of.
    m_closing = true;
    close_device(true);
    m_closing = false;
}

void SerialPort::close_device(bool hand_over_pending_writes) {
    m_received.clear();
    m_next_received = 0;
    if (hand_over_pending_writes && m_device.isOpen()) {
        m_device.flush();  // the last frame written goes out rather than being dropped
    }
    if (m_device.isOpen()) {
        m_device.close();
    }
    m_device.clearError();
}

bool SerialPort::is_open() const {
    return m_device.isOpen();
}

QString SerialPort::port_name() const {
    return QStringLiteral("COM%1").arg(m_settings.port_number);
}

void SerialPort::write_text(const std::string& gbk_text) {
    write_bytes(gbk_text);
}

void SerialPort::write_bytes(const std::string& bytes) {
    if (!m_device.isOpen() || bytes.empty()) {
        return;
    }
    m_device.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void SerialPort::set_byte_handler(std::function<void(unsigned char)> handler) {
    m_handler = handler ? std::make_shared<const ByteHandler>(std::move(handler)) : nullptr;
}

void SerialPort::deliver_received_bytes() {
    if (m_delivering) {
        return;  // the call further up the stack reads these after the ones before
    }
    m_delivering = true;
    struct DeliveryEnd {
        SerialPort& port;
        ~DeliveryEnd() {
            port.m_delivering = false;
            port.m_received.clear();
            port.m_next_received = 0;
        }
    } end{*this};
    while (true) {
        if (m_next_received == m_received.size()) {
            // QSerialPort does not announce bytes it read during a nested event loop in
            // the handler; they wait in its buffer, so look there before leaving.
            m_received.clear();
            m_next_received = 0;
            if (!m_device.isOpen() || m_device.bytesAvailable() == 0) {
                break;
            }
            m_received = m_device.readAll();
            continue;
        }
        const auto byte = static_cast<unsigned char>(m_received[m_next_received++]);
        const auto handler = m_handler;  // kept alive even if it replaces itself
        if (handler) {
            (*handler)(byte);
        }
    }
}

// The device is gone, or reading or writing it failed: it will deliver nothing more, and
// a port left open on it only reports errors. A hung-up terminal is ready to read at every
// turn of the event loop, each read ending at once, so it must be closed here or the loop
// spins.
void SerialPort::on_device_error(QSerialPort::SerialPortError error) {
    const bool loss = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError || error == QSerialPort::DeviceNotFoundError;
    if (!loss || m_closing || !m_device.isOpen()) {
        return;
    }
    m_last_error = loss_reason();
    close_device(false);
    if (m_opening) {
        return;  // open() reports it
    }
    if (m_loss_handler) {
        const auto handler = m_loss_handler;  // kept alive even if it replaces itself
        handler();
    }
}

// Qt's text for a loss carries whatever the system last reported on its way there: a read
// ending at end of file, as every read of a hung-up terminal does, keeps an errno from
// before, and a write path can leave EAGAIN, which is no fault at all. So the device is
// asked first, and Qt's text is taken only when the device tells nothing.
QString SerialPort::loss_reason() const {
#if defined(Q_OS_WIN)
    // The port is named, not a file: a port the system no longer lists has been removed.
    bool listed = false;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        listed = listed || info.portName().compare(m_device_path, Qt::CaseInsensitive) == 0;
    }
    if (!listed) {
        return QStringLiteral("The port is no longer present");
    }
    return m_device.errorString();
#else
    if (!QFileInfo::exists(m_device_path)) {
        return qt_error_string(ENOENT);  // pulled out, or the pseudo-terminal closed
    }
#if defined(Q_OS_LINUX)
    // Linux reports a terminal's hang-up through poll(); macOS's poll() does not serve
    // terminal devices, so there the device file is all it tells.
    pollfd device{static_cast<int>(m_device.handle()), POLLIN, 0};
    if (::poll(&device, 1, 0) == 1 && (device.revents & POLLHUP) != 0) {
        return QStringLiteral("The device hung up");
    }
#endif
    const QString reason = m_device.errorString();
    if (reason.isEmpty() || reason == qt_error_string(EAGAIN) ||
        reason == qt_error_string(EWOULDBLOCK)) {
        // What Qt's error kinds stand for when no errno of their own came with them.
        return QStringLiteral("Input/output error");
    }
    return reason;
#endif
}
