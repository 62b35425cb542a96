/*
 * Checks how a port number becomes a device path: a COMn link in the configuration folder comes
 * first, otherwise n maps to /dev/ttyS(n-1), and a number outside 1 to 255 gives an empty path.
 * Each test creates its TempHome before any lookup, since the result depends on the environment.
 */
#include "link/port_device_path.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "support/pty.h"

namespace {

using test_support::link_port;
using test_support::TempHome;

TEST(PortDevicePath, WithoutALinkNumberNIsTtySNMinusOne) {
    TempHome home;
    EXPECT_EQ(port_device_path(1), "/dev/ttyS0");
    EXPECT_EQ(port_device_path(10), "/dev/ttyS9");
    EXPECT_EQ(port_device_path(255), "/dev/ttyS254");
}

TEST(PortDevicePath, ALinkInTheConfigFolderWinsEvenWhenItsDeviceIsGone) {
    TempHome home;
    const QString folder = home.config_path() + "/quorvel-comm/ports";
    ASSERT_TRUE(link_port(3, "/dev/null"));
    EXPECT_EQ(port_device_path(3), folder + "/COM3");
    EXPECT_EQ(port_device_path(4), "/dev/ttyS3");  // other numbers keep the default

    // The target does not exist, so the link itself has to be detected; a check that follows it
    // would fall back to /dev/ttyS3.
    ASSERT_TRUE(link_port(4, (home.home_path() + "/unplugged").toStdString()));
    EXPECT_EQ(port_device_path(4), folder + "/COM4");
}

TEST(PortDevicePath, ConfigFolderDefaultsToDotConfigInHome) {
    TempHome home;
    const QString dot_config = home.home_path() + "/.config/quorvel-comm/ports";
    ASSERT_TRUE(QDir().mkpath(dot_config));
    ASSERT_TRUE(QFile::link("/dev/null", dot_config + "/COM5"));

    EXPECT_EQ(port_device_path(5), "/dev/ttyS4");  // XDG_CONFIG_HOME points elsewhere
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(port_device_path(5), dot_config + "/COM5");
    // A relative value counts as unset, so the lookup stays in .config under home.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(port_device_path(5), dot_config + "/COM5");
}

TEST(PortDevicePath, NumbersOutsideOneTo255NameNoPort) {
    TempHome home;
    for (const int number : {0, -1, 256, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(port_device_path(number), "") << number;
    }
}

}  // namespace
