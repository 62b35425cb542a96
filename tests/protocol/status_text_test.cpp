/*
 * Checks the status bar texts byte for byte in GBK: a console's prefix, then port, speed, and data
 * bits, parity letter and stop bits run together.
 */
#include "protocol/status_text.h"

#include <gtest/gtest.h>

#include "protocol/gbk.h"

TEST(StatusPrefix, BytesOfBothConsoles) {
    EXPECT_EQ(proto_status_prefix(), gbk("Quorvel协议  |  COM"));
    EXPECT_EQ(modbus_status_prefix(), gbk("Modbus协议  |  COM"));
}

TEST(StatusBarText, JoinsThePortSettings) {
    EXPECT_EQ(status_bar_text(proto_status_prefix(), 2, 9600, 7, 2, 1),
              gbk("Quorvel协议  |  COM2，9600，7E1"));
    EXPECT_EQ(status_bar_text(modbus_status_prefix(), 2, 9600, 8, 0, 1),
              gbk("Modbus协议  |  COM2，9600，8N1"));
    // Parity code 1 is expected as a lower-case o, unlike the capital N and E of codes 0 and 2.
    EXPECT_EQ(status_bar_text(modbus_status_prefix(), 10, 38400, 8, 1, 2),
              gbk("Modbus协议  |  COM10，38400，8o2"));
}

TEST(StatusBarText, UnknownParitySchemeLeavesTheLetterOut) {
    EXPECT_EQ(parity_letter(3), "");
    EXPECT_EQ(parity_letter(-1), "");
    EXPECT_EQ(status_bar_text(proto_status_prefix(), 1, 1200, 8, 3, 1),
              gbk("Quorvel协议  |  COM1，1200，81"));
}
