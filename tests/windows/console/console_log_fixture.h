#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QTime>

#include "windows/console/console_log.h"
#include "windows/console/console_log_routines.h"

// A console log as a console leaves it after its created step, with a clock that always
// reads 12时34分56秒.
class ConsoleLogTest : public ::testing::Test {
  protected:
    void SetUp() override { setup_console_log(log); }

    void exchange(const std::string& frame_text) { log_exchange(log, seq, frame_text, clock); }
    void receive(const std::string& bytes, bool character_form) {
        for (char byte : bytes) {
            append_received_byte(log, static_cast<unsigned char>(byte), character_form);
        }
    }

    // A header line as the log shows it, without its leading line break.
    static QString header(const QString& number, bool sent) {
        return number.leftJustified(6, u' ', true) + QStringLiteral("12时34分56秒  ") +
               (sent ? QStringLiteral("  //发： ") : QStringLiteral("  //收： "));
    }
    static QString header(int number, bool sent) { return header(QString::number(number), sent); }

    ConsoleLog log;
    std::int32_t seq = 0;
    LogClock clock = [] { return QTime(12, 34, 56); };
};

inline const QString kTitleText = QStringLiteral("接收区：");
