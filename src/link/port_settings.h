#pragma once

#include <optional>

#include <QtSerialPort/QSerialPort>

// The six line settings of the program's serial port as the settings window sets them
// and the consoles' status bars read them back: plain integers, kept exactly as set.
struct PortSettings {
    int port_number = 1;  // 1 = COM1
    int baud_rate = 9600;
    int data_bits = 8;
    int stop_bits = 1;
    int parity_check = 0;   // 0 off, 1 on
    int parity_scheme = 0;  // 0 none, 1 odd, 2 even
};

// What the settings ask of the device. A value the device cannot be asked for gives
// nothing, and the device keeps what it has (8 data bits, 1 stop bit, 9600 baud).
std::optional<qint32> device_baud_rate(int baud_rate);
std::optional<QSerialPort::DataBits> device_data_bits(int data_bits);
std::optional<QSerialPort::StopBits> device_stop_bits(int stop_bits);

// Parity is on only when checking is 1 and the scheme names odd (1) or even (2).
QSerialPort::Parity device_parity(int parity_check, int parity_scheme);
