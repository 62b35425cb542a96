/*
 * Translates the plain integers of the settings into QSerialPort values; a number without a
 * counterpart yields nothing, or no parity in the case of parity.
 */
#include "link/port_settings.h"

std::optional<qint32> device_baud_rate(int baud_rate) {
    if (baud_rate <= 0) {
        return std::nullopt;
    }
    // Any positive rate passes, standard or not; whether the device takes it shows only when it is
    // set.
    return baud_rate;
}

std::optional<QSerialPort::DataBits> device_data_bits(int data_bits) {
    switch (data_bits) {
        case 5:
            return QSerialPort::Data5;
        case 6:
            return QSerialPort::Data6;
        case 7:
            return QSerialPort::Data7;
        case 8:
            return QSerialPort::Data8;
        default:
            return std::nullopt;
    }
}

std::optional<QSerialPort::StopBits> device_stop_bits(int stop_bits) {
    switch (stop_bits) {
        case 1:
            return QSerialPort::OneStop;
        case 2:
            return QSerialPort::TwoStop;
        default:
            return std::nullopt;
    }
}

QSerialPort::Parity device_parity(int parity_check, int parity_scheme) {
    // The check overrides the scheme: 0 with scheme 2 gives no parity, 1 with scheme 2 gives even.
    if (parity_check != 1) {
        return QSerialPort::NoParity;
    }
    switch (parity_scheme) {
        case 1:
            return QSerialPort::OddParity;
        case 2:
            return QSerialPort::EvenParity;
        default:
            return QSerialPort::NoParity;
    }
}
