#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtSerialPort/QSerialPort>

#include "link/port_settings.h"

// The program's one serial port. It keeps the six line settings as given (they read
// back exactly as set, whatever the device accepted) and applies them to the device
// when it opens, as far as the device allows: a pseudo-terminal, which takes neither 7
// data bits nor parity, still opens. Writes to a closed port are dropped quietly, and
// closing a closed port is harmless, because the windows close the port on every
// return to the settings window whether it was open or not.
//
// A port that loses its device while open (an adapter pulled out, the far end of a
// pseudo-terminal closed, a read or write failing) closes itself at once and calls the
// loss handler, once: from then on writes are dropped like those to a closed port, until
// a later open() succeeds. Closing the port never counts as a loss.
//
// Received bytes reach the byte handler one call per byte, in order, on the thread that
// owns the port (the user-interface thread). The handler may close the port, reopen it,
// write, replace itself or run a nested event loop; it must not destroy the port.
class SerialPort : public QObject {
    Q_OBJECT

  public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    void set_port_number(int value) { m_settings.port_number = value; }
    int port_number() const { return m_settings.port_number; }
    void set_baud_rate(int value) { m_settings.baud_rate = value; }
    int baud_rate() const { return m_settings.baud_rate; }
    void set_data_bits(int value) { m_settings.data_bits = value; }
    int data_bits() const { return m_settings.data_bits; }
    void set_stop_bits(int value) { m_settings.stop_bits = value; }
    int stop_bits() const { return m_settings.stop_bits; }
    void set_parity_check(int value) { m_settings.parity_check = value; }
    int parity_check() const { return m_settings.parity_check; }
    void set_parity_scheme(int value) { m_settings.parity_scheme = value; }
    int parity_scheme() const { return m_settings.parity_scheme; }

    const PortSettings& settings() const { return m_settings; }
    void set_settings(const PortSettings& settings) { m_settings = settings; }

    // Opens port_device_path(port_number()) with the settings; an open port is closed
    // and opened again with them. False, with last_error() telling why, when the device
    // cannot be opened, is lost while the settings are applied, or the port number names
    // none. A failed open is never reported to the loss handler.
    bool open();
    void close();
    bool is_open() const;

    // "COM3" for port number 3.
    QString port_name() const;
    // The device file the last open() tried (empty when the number names none).
    const QString& device_path() const { return m_device_path; }

    // The system's reason for the last failed open() or for the loss of the device since
    // the last successful one; empty while the port is open and well.
    QString last_error() const { return m_last_error; }

    // A text is written as its GBK bytes, a byte string as its bytes; either unchanged.
    void write_text(const std::string& gbk_text);
    void write_bytes(const std::string& bytes);

    void set_byte_handler(std::function<void(unsigned char)> handler);
    void set_loss_handler(std::function<void()> handler) { m_loss_handler = std::move(handler); }

  private:
    using ByteHandler = std::function<void(unsigned char)>;

    void apply_settings_to_device();
    void close_device(bool hand_over_pending_writes);
    void deliver_received_bytes();
    void on_device_error(QSerialPort::SerialPortError error);
    QString loss_reason() const;

    PortSettings m_settings;
    QSerialPort m_device;
    QString m_device_path;
    QString m_last_error;
    std::shared_ptr<const ByteHandler> m_handler;
    std::function<void()> m_loss_handler;
    bool m_closing = false;
    bool m_opening = false;
    // Bytes read but not yet handed out; close() empties it, which ends the delivery.
    QByteArray m_received;
    qsizetype m_next_received = 0;
    bool m_delivering = false;
};
