#include "link/serial_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>

#include "protocol/gbk.h"
#include "support/failing_tcsetattr.h"
#include "support/pty.h"

namespace {

using test_support::link_port;
using test_support::Pty;
using test_support::TempHome;

// The system's words for a device file that has gone.
const QString kNoSuchFile = QStringLiteral("No such file or directory");

// Gives the 256 bytes 00 to FF in order, among them NUL, CR, LF and the flow-control codes 11 and
// 13, which a terminal not in raw mode would translate or swallow. The counter is an int because
// an unsigned char would wrap from 255 to 0 and never end the loop.
std::string all_byte_values() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Runs the event loop until `done` holds or the time is up.
template <typename Condition>
bool pump_until(Condition done, int timeout_ms = 3000) {
    const QDeadlineTimer deadline(timeout_ms);
    // The condition is tested before any event is processed, so one that already holds returns at
    // once.
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Asked once more because the last round of events may have fulfilled the condition just as
    // the time ran out.
    return done();
}

// The port as COM1 on one end of a pseudo-terminal; the test plays the device on the other.
class SerialPortOverPty : public ::testing::Test {
  protected:
    // The link must exist before a test opens the port. A failed ASSERT here keeps the test body
    // from running, so a test can rely on the home, the terminal and the link.
    void SetUp() override {
        ASSERT_TRUE(home.valid());
        ASSERT_TRUE(pty.valid());
        ASSERT_TRUE(link_port(1, pty.slave_path()));
        port.set_byte_handler([this](unsigned char byte) { received.push_back(byte); });
    }

    std::string received_text() const { return std::string(received.begin(), received.end()); }

    TempHome home;
    Pty pty;
    SerialPort port;
    std::vector<unsigned char> received;
};

TEST(SerialPortSettings, StartAsNineSixHundredEightNoneOneOnComOne) {
    const SerialPort port;
    EXPECT_EQ(port.port_number(), 1);
    EXPECT_EQ(port.baud_rate(), 9600);
    EXPECT_EQ(port.data_bits(), 8);
    EXPECT_EQ(port.stop_bits(), 1);
    EXPECT_EQ(port.parity_check(), 0);
    EXPECT_EQ(port.parity_scheme(), 0);
    EXPECT_FALSE(port.is_open());
    EXPECT_EQ(port.port_name(), "COM1");
    EXPECT_EQ(port.last_error(), "");
}

TEST(SerialPortSettings, ReadBackExactlyAsSetEvenWhenNoDeviceTakesThem) {
    SerialPort port;
    port.set_port_number(0);
    port.set_baud_rate(-5);
    port.set_data_bits(7);
    port.set_stop_bits(2);
    port.set_parity_check(1);
    port.set_parity_scheme(2);
    EXPECT_EQ(port.port_number(), 0);
    EXPECT_EQ(port.baud_rate(), -5);
    EXPECT_EQ(port.data_bits(), 7);
    EXPECT_EQ(port.stop_bits(), 2);
    EXPECT_EQ(port.parity_check(), 1);
    EXPECT_EQ(port.parity_scheme(), 2);
    // A failed open must not swap the unusable number for a usable one; the 0 is still there
    // afterwards and still shows in the name.
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.port_number(), 0);
    EXPECT_EQ(port.port_name(), "COM0");
    port.set_port_number(10);
    EXPECT_EQ(port.port_name(), "COM10");
}

TEST_F(SerialPortOverPty, OpensWithSettingsThePtyRefusesAndKeepsThem) {
    port.set_baud_rate(38400);
    port.set_data_bits(7);
    port.set_stop_bits(2);
    port.set_parity_check(1);
    port.set_parity_scheme(2);
    // Settings the terminal does not take must not make open fail, and the getters must go on
    // giving the numbers that were set, not what the device ended up with.
    ASSERT_TRUE(port.open()) << port.last_error().toStdString();
    EXPECT_TRUE(port.is_open());
    EXPECT_EQ(port.last_error(), "");
    EXPECT_EQ(port.baud_rate(), 38400);
    EXPECT_EQ(port.data_bits(), 7);
    EXPECT_EQ(port.stop_bits(), 2);
    EXPECT_EQ(port.parity_check(), 1);
    EXPECT_EQ(port.parity_scheme(), 2);
    port.write_bytes("ok");
    EXPECT_EQ(pty.read_master(2), "ok");
}

TEST_F(SerialPortOverPty, OpensWithABaudRateNoDeviceHas) {
    port.set_baud_rate(0);
    EXPECT_TRUE(port.open()) << port.last_error().toStdString();
    EXPECT_EQ(port.baud_rate(), 0);
}

TEST_F(SerialPortOverPty, WrittenTextAndBytesArriveUnchanged) {
    ASSERT_TRUE(port.open());
    // Nine bytes in GBK: three for "@01", two for 读, two for "PV" and two for CR LF. Sending UTF-8
    // or translating the line end would change the count or the content.
    const std::string text = gbk("@01读PV\r\n");
    port.write_text(text);
    EXPECT_EQ(pty.read_master(text.size()), text);

    const std::string bytes = all_byte_values();
    port.write_bytes(bytes);
    EXPECT_EQ(pty.read_master(bytes.size()), bytes);

    // The length is given because the literal starts with NUL; without it the string would be
    // empty. The empty write that follows must add nothing to these three bytes.
    port.write_bytes(std::string("\x00\xFF\x00", 3));
    port.write_bytes("");
    EXPECT_EQ(pty.read_master(0, 300), std::string("\x00\xFF\x00", 3));
}

TEST_F(SerialPortOverPty, EachReceivedByteComesInItsOwnCallInOrder) {
    ASSERT_TRUE(port.open());
    const std::string bytes = all_byte_values();
    ASSERT_TRUE(pty.write_master(bytes));
    // Waiting for "at least" lets surplus bytes through to the comparison below, which then fails
    // on them.
    ASSERT_TRUE(pump_until([&] { return received.size() >= bytes.size(); }));
    EXPECT_EQ(received_text(), bytes);
}

TEST_F(SerialPortOverPty, BurstOfThousandsArrivesWholeAndInOrder) {
    ASSERT_TRUE(port.open());
    std::string burst;
    unsigned state = 12345;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps, so the fixed seed gives the same 5000 bytes on every run. The
        // byte is taken from bits 16 to 23 because the low bits of such a generator repeat after a
        // short period.
        state = state * 1103515245u + 12345u;
        burst.push_back(static_cast<char>(state >> 16));
    }
    ASSERT_TRUE(pty.write_master(burst));
    ASSERT_TRUE(pump_until([&] { return received.size() >= burst.size(); }));
    EXPECT_EQ(received_text(), burst);
    EXPECT_EQ(pty.read_master(0, 200), "");  // nothing echoed back
}

TEST_F(SerialPortOverPty, HandlerClosingThePortStopsDelivery) {
    ASSERT_TRUE(port.open());
    port.set_byte_handler([this](unsigned char byte) {
        received.push_back(byte);
        // The port closes inside its own handler call. Bytes d, e and f may already have been read
        // along with c, and must be dropped all the same.
        if (byte == 'c') {
            port.close();
        }
    });
    ASSERT_TRUE(pty.write_master("abcdef"));
    ASSERT_TRUE(pump_until([&] { return !port.is_open(); }));
    // Called for the time it takes, with the result unused: a late d, e or f would show up in
    // `received`.
    pty.read_master(0, 200);
    EXPECT_EQ(received_text(), "abc");
}

TEST_F(SerialPortOverPty, HandlerReplacingItselfTakesEffectForTheNextByte) {
    ASSERT_TRUE(port.open());
    std::string second;
    port.set_byte_handler([&](unsigned char byte) {
        received.push_back(byte);
        // The swap happens while the old handler is still running, so x goes to `received` while y
        // and z, even if read together with it, go to `second`.
        port.set_byte_handler(
            [&](unsigned char next) { second.push_back(static_cast<char>(next)); });
    });
    ASSERT_TRUE(pty.write_master("xyz"));
    ASSERT_TRUE(pump_until([&] { return second.size() >= 2; }));
    EXPECT_EQ(received_text(), "x");
    EXPECT_EQ(second, "yz");
    // A null handler is allowed and means that arriving bytes go nowhere.
    port.set_byte_handler(nullptr);
    ASSERT_TRUE(pty.write_master("w"));
    pty.read_master(0, 200);
    EXPECT_EQ(second, "yz");
}

// A handler that runs the event loop (a modal box, say) lets later bytes be read in the
// middle of its call; they must still come after the bytes read before them.
TEST_F(SerialPortOverPty, NestedEventLoopInTheHandlerKeepsTheOrder) {
    ASSERT_TRUE(port.open());
    bool nested = false;
    port.set_byte_handler([&](unsigned char byte) {
        received.push_back(byte);
        // Without the flag each byte, including those of "456", would write three more and nest
        // one level deeper.
        if (!nested) {
            nested = true;
            ASSERT_TRUE(pty.write_master("456"));
            pty.read_master(0, 200);
        }
    });
    ASSERT_TRUE(pty.write_master("123"));
    ASSERT_TRUE(pump_until([&] { return received.size() >= 6; }));
    EXPECT_EQ(received_text(), "123456");
}

TEST_F(SerialPortOverPty, CloseIsHarmlessTwiceAndWritesAfterItGoNowhere) {
    port.close();  // never opened
    ASSERT_TRUE(port.open());
    port.close();
    port.close();
    EXPECT_FALSE(port.is_open());
    port.write_text("lost");
    port.write_bytes(std::string("\x01\x02", 2));
    // Writes to a closed port are dropped, not kept for later; otherwise the read after reopening
    // would start with "lost" instead of "again".
    EXPECT_EQ(pty.read_master(0, 300), "");

    ASSERT_TRUE(port.open());
    port.write_bytes("again");
    EXPECT_EQ(pty.read_master(5), "again");
}

TEST_F(SerialPortOverPty, BytesArrivingWhileClosedAreNotDelivered) {
    ASSERT_TRUE(port.open());
    port.close();
    ASSERT_TRUE(pty.write_master("zz"));
    pty.read_master(0, 200);
    EXPECT_TRUE(received.empty());
}

TEST_F(SerialPortOverPty, OpeningAnOpenPortOpensItAfresh) {
    ASSERT_TRUE(port.open());
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.is_open());
    port.write_bytes("once");
    EXPECT_EQ(pty.read_master(4), "once");
}

TEST_F(SerialPortOverPty, HangUpAtTheFarEndClosesThePortQuietly) {
    ASSERT_TRUE(port.open());
    pty.close_master();
    port.write_bytes("x");
    EXPECT_TRUE(pump_until([&] { return !port.is_open(); }, 1000));
    port.write_bytes("y");
    port.close();
    EXPECT_FALSE(port.is_open());
}

// The far end's hang-up shows at once as reads ending at end of file, whether or not the
// port writes; a write shows it as an I/O error. Either way the loss is told once, and by
// what became of the device: Qt words a loss by whatever errno its path left, and a stale
// EAGAIN would read "Resource temporarily unavailable", which is no fault at all.
TEST_F(SerialPortOverPty, ALostDeviceIsToldOnceByWhatBecameOfItAndClosesThePort) {
    struct Case {
        const char* name;
        bool writing;
        bool stale_eagain;  // left behind by a write that found the line busy
    };
    for (const Case& c :
         {Case{"idle", false, false}, Case{"writing", true, false},
          Case{"idle, stale EAGAIN", false, true}, Case{"writing, stale EAGAIN", true, true}}) {
        SCOPED_TRACE(c.name);
        Pty far_end;
        ASSERT_TRUE(link_port(1, far_end.slave_path()));
        int losses = 0;
        port.set_loss_handler([&] { ++losses; });
        ASSERT_TRUE(port.open());
        far_end.close_master();
        if (c.writing) {
            port.write_bytes("x");
        }
        ASSERT_TRUE(pump_until(
            [&] {
                if (c.stale_eagain) {
                    if (c.writing) {
                        port.write_bytes(std::string(64, '\x55'));
                    }
                    errno = EAGAIN;
                }
                return losses > 0;
            },
            2000));
        EXPECT_FALSE(port.is_open());
        EXPECT_EQ(port.device_path(), home.config_path() + "/quorvel-comm/ports/COM1");
        // The pseudo-terminal's device file goes with its far end, as an adapter's does.
        EXPECT_EQ(port.last_error(), kNoSuchFile);
        port.write_bytes("y");
        port.write_text("z");
        pump_until([] { return false; }, 200);
        EXPECT_EQ(losses, 1);
        port.close();
        EXPECT_EQ(losses, 1);
    }
}

// tcsetattr() failing with EIO, as an adapter pulled out while its rate is set: the port
// is not open, so open() says so with the device's reason, and nothing is told as a loss.
TEST_F(SerialPortOverPty, ADeviceLostWhileItsSettingsAreAppliedIsAFailedOpen) {
    int losses = 0;
    port.set_loss_handler([&] { ++losses; });
    port.set_baud_rate(19200);
    {
        const test_support::TcsetattrFails fails(B19200);
        EXPECT_FALSE(port.open());
        EXPECT_FALSE(port.is_open());
        EXPECT_EQ(port.last_error(), QStringLiteral("Input/output error"));
        port.write_bytes("dropped");
        pump_until([] { return false; }, 200);
        EXPECT_EQ(losses, 0);

        port.set_baud_rate(9600);  // a rate the device takes opens as ever
        EXPECT_TRUE(port.open()) << port.last_error().toStdString();
        EXPECT_EQ(port.last_error(), "");
        port.close();
        port.set_baud_rate(19200);
    }
    EXPECT_EQ(pty.read_master(0, 200), "");
    ASSERT_TRUE(port.open()) << port.last_error().toStdString();
    EXPECT_EQ(port.last_error(), "");
    port.write_bytes("ok");
    EXPECT_EQ(pty.read_master(2), "ok");
    EXPECT_EQ(losses, 0);
}

TEST_F(SerialPortOverPty, OpeningAgainEndsTheLossAndANewLossIsToldAgain) {
    int losses = 0;
    port.set_loss_handler([&] { ++losses; });
    ASSERT_TRUE(port.open());
    pty.close_master();
    ASSERT_TRUE(pump_until([&] { return losses == 1; }));

    Pty second;
    // The same port object finds the new terminal because open follows the link again.
    ASSERT_TRUE(link_port(1, second.slave_path()));
    ASSERT_TRUE(port.open());
    EXPECT_EQ(port.last_error(), "");
    port.write_bytes("ok");
    EXPECT_EQ(second.read_master(2), "ok");
    second.close_master();
    EXPECT_TRUE(pump_until([&] { return losses == 2; }));
    EXPECT_FALSE(port.is_open());
}

// Closing flushes the last frame; a device already gone fails that flush, which is no loss
// to tell: the port was being closed anyway.
TEST_F(SerialPortOverPty, ClosingAPortWhoseDeviceIsGoneTellsNoLoss) {
    int losses = 0;
    port.set_loss_handler([&] { ++losses; });
    ASSERT_TRUE(port.open());
    port.write_bytes("pending");
    pty.close_master();
    port.close();
    pump_until([] { return false; }, 200);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(port.is_open());
}

TEST_F(SerialPortOverPty, MissingDeviceFailsWithTheSystemsReason) {
    port.set_port_number(200);  // no link, and no /dev/ttyS199
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.is_open());
    EXPECT_EQ(port.last_error(), kNoSuchFile);
    port.write_bytes("nothing");
    port.close();

    ASSERT_TRUE(link_port(2, home.home_path().toStdString() + "/unplugged"));
    port.set_port_number(2);
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.last_error(), kNoSuchFile);

    port.set_port_number(1);
    EXPECT_TRUE(port.open());
    EXPECT_EQ(port.last_error(), "");
}

TEST_F(SerialPortOverPty, PortNumbersThatNameNoPortFailToOpen) {
    for (const int number : {0, -1, 256, -2147483647 - 1, 2147483647}) {
        port.set_port_number(number);
        EXPECT_FALSE(port.open()) << number;
        EXPECT_EQ(port.last_error(), QStringLiteral("COM%1 is not a serial port name").arg(number))
            << number;
        EXPECT_EQ(port.port_number(), number);
    }
}

}  // namespace
