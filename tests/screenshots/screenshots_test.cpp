// The instructions page shows the program's own windows: the committed screenshots must
// still match what the windows look like now (assets/screenshots.sh remakes them). Both
// draw with the faces named in fonts.conf beside this file, which ctest selects through
// FONTCONFIG_FILE, so that another machine's faces do not change a pixel.
#include <gtest/gtest.h>

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "screenshot_scenes.h"

namespace {

// With the faces pinned the windows draw the committed pictures pixel for pixel. The
// allowance, two pixels in ten thousand, leaves room for stray anti-aliasing only: one
// changed character of a caption turns some 90 pixels of the settings window (0.1 %),
// a moved control far more.
constexpr double allowed_share = 0.0002;

// The share of pixels that differ noticeably.
double differing_share(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QColor p = x.pixelColor(column, row);
            const QColor q = y.pixelColor(column, row);
            const int distance = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                                 std::abs(p.blue() - q.blue());
            differing += distance > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

TEST(Screenshots, CommittedPicturesMatchTheWindows) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        << "run through ctest, which draws the windows with tests/screenshots/fonts.conf";
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    const Screenshots shots = take_screenshots();
    const struct {
        const char* resource;
        QImage now;
    } cases[] = {
        {":/screenshot_settings.png", shots.settings},
        {":/screenshot_proto.png", shots.proto},
        {":/screenshot_modbus.png", shots.modbus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        const QImage committed(QString::fromLatin1(c.resource));
        ASSERT_FALSE(committed.isNull());
        ASSERT_EQ(committed.size(), c.now.size());
        EXPECT_LT(differing_share(committed, c.now), allowed_share)
            << "run assets/screenshots.sh to remake the screenshots";
    }
}

}  // namespace
