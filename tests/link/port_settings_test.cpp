/*
 * Checks the conversions from stored setting numbers to QSerialPort values without opening a port.
 * Parity comes from a pair of numbers; data bits, stop bits and baud rate come from one number
 * each and may have no result.
 */
#include "link/port_settings.h"

#include <gtest/gtest.h>

namespace {

struct ParityCase {
    int check;
    int scheme;
    QSerialPort::Parity parity;
};

// A pseudo-terminal does not keep parity, so the mapping is checked here rather than on
// the wire.
TEST(DeviceParity, OnlyCheckingOneWithOddOrEvenTurnsParityOn) {
    // The check number must be exactly 1: {2, 2} and {-1, 1} give NoParity although schemes 2 and
    // 1 select even and odd in the rows with check 1.
    const ParityCase cases[] = {
        {0, 0, QSerialPort::NoParity},  {0, 1, QSerialPort::NoParity},
        {0, 2, QSerialPort::NoParity},  {1, 0, QSerialPort::NoParity},
        {1, 1, QSerialPort::OddParity}, {1, 2, QSerialPort::EvenParity},
        {1, 3, QSerialPort::NoParity},  {1, -1, QSerialPort::NoParity},
        {2, 2, QSerialPort::NoParity},  {-1, 1, QSerialPort::NoParity},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device_parity(c.check, c.scheme), c.parity) << c.check << ", " << c.scheme;
    }
}

TEST(DeviceLineSettings, ValuesNoDeviceTakesLeaveTheDeviceAsItIs) {
    EXPECT_EQ(device_data_bits(7), QSerialPort::Data7);
    EXPECT_EQ(device_data_bits(8), QSerialPort::Data8);
    EXPECT_EQ(device_data_bits(5), QSerialPort::Data5);
    // An empty optional keeps "no such setting" apart from every real value.
    EXPECT_EQ(device_data_bits(9), std::nullopt);
    EXPECT_EQ(device_data_bits(0), std::nullopt);
    EXPECT_EQ(device_stop_bits(1), QSerialPort::OneStop);
    EXPECT_EQ(device_stop_bits(2), QSerialPort::TwoStop);
    EXPECT_EQ(device_stop_bits(0), std::nullopt);
    EXPECT_EQ(device_stop_bits(3), std::nullopt);
    EXPECT_EQ(device_baud_rate(38400), 38400);
    EXPECT_EQ(device_baud_rate(1200), 1200);
    EXPECT_EQ(device_baud_rate(0), std::nullopt);
    EXPECT_EQ(device_baud_rate(-9600), std::nullopt);
}

}  // namespace
