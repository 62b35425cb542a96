// The settings window as painted. Set QC_SCREENSHOT_DIR to keep the picture for a look.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include "link/settings_file.h"
#include "support/pty.h"
#include "windows/settings/settings_window.h"

namespace {

// Stops at the first pixel with a gray value below 96. QRect's bottom() and right() are inclusive,
// hence the <=: QRect(8, 29, 80, 20) covers x 8 to 87 and y 29 to 48.
bool has_dark_pixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                return true;
            }
        }
    }
    return false;
}

TEST(SettingsWindowLook, LogoAndCaptionsArePainted) {
    test_support::TempHome home;
    SettingsFile settings;
    SettingsWindow window(settings);
    window.load();
    const QImage image = window.grab().toImage();
    if (const QString folder = qEnvironmentVariable("QC_SCREENSHOT_DIR"); !folder.isEmpty()) {
        image.save(QDir(folder).filePath(QStringLiteral("settings_window.png")));
    }
    // On a scaled screen the grabbed picture has more pixels than the window has units, so the
    // ratio is divided out before comparing.
    ASSERT_EQ(image.size() / image.devicePixelRatio(), QSize(414, 192));
    EXPECT_TRUE(has_dark_pixel(image, QRect(8, 29, 80, 20)));  // "端口号："
    // Without the logo resource there is nothing to look for.
    if (QFile::exists(QStringLiteral(":/logo_black.png"))) {
        EXPECT_TRUE(has_dark_pixel(image, QRect(10, 174, 96, 10)));
    }
}

}  // namespace
