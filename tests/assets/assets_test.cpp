// The pictures compiled into the program: each one loads at the size and format the
// windows rely on, and the module drawing has its switch slots and lamps where the
// station window lays its knobs and lit lamps.
#include <gtest/gtest.h>

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace {

// Reads from the Qt resource system (the ":/" prefix). A missing or unreadable picture comes back
// as a null image without any error, so only the first test reports that directly; elsewhere it
// shows up as failed size or colour checks.
QImage load(const char* name) {
    return QImage(QStringLiteral(":/") + QString::fromLatin1(name));
}

struct Picture {
    const char* name;
    int width;
    int height;
    // True demands an alpha channel; false demands nothing. logo_blue.png is marked false, yet the
    // wordmark test below still needs clear pixels in it.
    bool alpha;  // the windows show it on their own background
};

TEST(Assets, EveryPictureLoadsAtItsSize) {
    const Picture pictures[] = {
        {"icon.png", 256, 256, true},      {"icon_32.png", 32, 32, true},
        {"icon_16.png", 16, 16, true},     {"logo_black.png", 640, 61, true},
        {"logo_blue.png", 640, 60, false}, {"module.png", 485, 1115, false},
        {"lamp_red.png", 42, 42, true},    {"lamp_green.png", 42, 42, true},
        {"knob.png", 15, 15, false},       {"frame_diagram.png", 484, 484, true},
        {"qrcode.png", 1000, 1000, false},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = load(picture.name);
        // Leaves the whole test at the first picture that does not load, so the entries after it
        // in the table go unchecked in that run.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
        if (picture.alpha) {
            EXPECT_TRUE(image.hasAlphaChannel());
        }
    }
}

TEST(Assets, QrCodeIsEightBitGreyWithDarkAndLightModules) {
    const QImage code = load("qrcode.png");
    // Must hold before the scan lines are read: with one byte per pixel, line[x] is the grey value
    // of pixel x. In another format the same index would hit the wrong data.
    ASSERT_EQ(code.format(), QImage::Format_Grayscale8);
    qint64 dark = 0;
    qint64 light = 0;
    for (int y = 0; y < code.height(); ++y) {
        const uchar* line = code.constScanLine(y);
        for (int x = 0; x < code.width(); ++x) {
            // Each comparison adds 0 or 1. Values from 64 to 192 count in neither total.
            dark += line[x] < 64;
            light += line[x] > 192;
        }
    }
    // For 1000 x 1000 pixels this is 1000000. Dark and light can only add up to it if no pixel
    // lies in the middle range; dark must then exceed 200000 and light 333333.
    const qint64 all = qint64(code.width()) * code.height();
    EXPECT_EQ(dark + light, all) << "modules are pure black and white";
    EXPECT_GT(dark, all / 5);
    EXPECT_GT(light, all / 3);
    // The quiet zone: a light border all round, so a reader finds the code.
    for (int i = 0; i < code.width(); ++i) {
        // One index walks all four edges, which works because the picture is square. Only the
        // outermost row and column on each side are looked at.
        ASSERT_GT(qGray(code.pixel(i, 0)), 192) << i;
        ASSERT_GT(qGray(code.pixel(0, i)), 192) << i;
        ASSERT_GT(qGray(code.pixel(i, code.height() - 1)), 192) << i;
        ASSERT_GT(qGray(code.pixel(code.width() - 1, i)), 192) << i;
    }
}

// Samples lie 16 pixels in from the edges (256 - 16 = 240), one near each corner. Diagonally
// opposite corners share a colour.
TEST(Assets, IconHasBlueAndOrangeTilesInAChecker) {
    const QImage icon = load("icon.png");
    const auto is_blue = [&](int x, int y) {
        const QColor c = icon.pixelColor(x, y);
        return c.blue() > 150 && c.red() < 60;
    };
    const auto is_orange = [&](int x, int y) {
        const QColor c = icon.pixelColor(x, y);
        return c.red() > 200 && c.green() > 100 && c.blue() < 80;
    };
    EXPECT_TRUE(is_blue(16, 16));
    EXPECT_TRUE(is_orange(240, 16));
    EXPECT_TRUE(is_orange(16, 240));
    EXPECT_TRUE(is_blue(240, 240));
}

TEST(Assets, WordmarksHaveInkOnATransparentGround) {
    struct Mark {
        const char* name;
        bool blue;
    };
    for (const Mark& mark : {Mark{"logo_black.png", false}, Mark{"logo_blue.png", true}}) {
        SCOPED_TRACE(mark.name);
        // One common format, so that alpha and colour read the same way however each file is
        // stored.
        const QImage logo = load(mark.name).convertToFormat(QImage::Format_ARGB32);
        int ink = 0;
        int clear = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const QColor c = logo.pixelColor(x, y);
                if (c.alpha() == 0) {
                    ++clear;
                } else if (c.alpha() == 255) {
                    ++ink;
                    // Compares two truths: in the blue mark every opaque pixel must have blue more
                    // than 80 above red, in the black one none may.
                    ASSERT_EQ(c.blue() > c.red() + 80, mark.blue) << x << "," << y;
                }
            }
        }
        // For logo_black.png, 640 x 61, that is more than 3904 opaque and more than 9760 clear
        // pixels.
        EXPECT_GT(ink, logo.width() * logo.height() / 10);
        EXPECT_GT(clear, logo.width() * logo.height() / 4);
    }
}

TEST(Assets, LitLampsAreRoundWithTransparentCorners) {
    struct Lamp {
        const char* name;
        bool red;
    };
    for (const Lamp& lamp : {Lamp{"lamp_red.png", true}, Lamp{"lamp_green.png", false}}) {
        SCOPED_TRACE(lamp.name);
        const QImage image = load(lamp.name);
        // Pixels run from 0 to 41, so 1 and 40 are each one pixel in from an edge.
        for (const QPoint corner : {QPoint(1, 1), QPoint(40, 1), QPoint(1, 40), QPoint(40, 40)}) {
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0);
        }
        const QColor centre = image.pixelColor(24, 24);
        EXPECT_EQ(centre.alpha(), 255);
        if (lamp.red) {
            EXPECT_GT(centre.red(), centre.green() + 100);
        } else {
            EXPECT_GT(centre.green(), centre.red() + 100);
        }
    }
}

TEST(Assets, KnobIsAPlainMidGreySquare) {
    const QImage knob = load("knob.png");
    // The first pixel is the reference: its channels are checked here, and the loop below holds
    // every other pixel to the same colour.
    const QColor grey = knob.pixelColor(0, 0);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.red(), 64);
    EXPECT_LT(grey.red(), 192);
    for (int y = 0; y < knob.height(); ++y) {
        for (int x = 0; x < knob.width(); ++x) {
            ASSERT_EQ(knob.pixelColor(x, y), grey) << x << "," << y;
        }
    }
}

TEST(Assets, FrameDiagramHasATransparentGround) {
    const QImage diagram = load("frame_diagram.png");
    EXPECT_EQ(diagram.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(diagram.pixelColor(483, 483).alpha(), 0);
}

// The station window scales the drawing into its box at (336, 40), 175 x 402; these
// look up the drawing under a point of the window.
class ModuleDrawing : public ::testing::Test {
  protected:
    // Maps a window point to the nearest drawing pixel: (365.5, 280.5) gives 29.5 * 485 / 175 =
    // 81.8 and 240.5 * 1115 / 402 = 667.1, so pixel (82, 667). The subtraction comes first to keep
    // the arithmetic in qreal; 485 / 175 by itself would be the integer 2.
    QColor at_window(qreal x, qreal y) const {
        const QPointF p((x - 336) * 485 / 175, (y - 40) * 1115 / 402);
        return drawing.pixelColor(p.toPoint());
    }

    const QImage drawing = load("module.png");
    // Compared for exact equality, so a drawing whose colours shift even slightly fails.
    const QColor face{203, 205, 208};
    const QColor slot{192, 192, 192};
};

TEST_F(ModuleDrawing, SwitchSlotsLieUnderBothKnobPositions) {
    // Knobs are 7 x 7 at left 365 (OFF) or 372 (ON), tops 280, 288, ...: the slot
    // shows round both, out to half a window pixel inside their outer edges.
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row + 1);
        const qreal top = 280 + 8 * row;
        // The first two points fall under the OFF knob (365 to 372), the last two under the ON
        // knob (372 to 379).
        for (const qreal x : {365.5, 370.0, 374.0, 378.5}) {
            EXPECT_EQ(at_window(x, top + 0.5), slot) << x;
            EXPECT_EQ(at_window(x, top + 6.5), slot) << x;
        }
    }
}

TEST_F(ModuleDrawing, UnlitLampsLieUnderTheLampPicturesOnTheFaceColour) {
    // Listed rather than computed because the spacing is uneven, 19 or 18 pixels.
    for (const qreal top : {136, 155, 173, 191, 210}) {
        SCOPED_TRACE(top);
        // The lit picture's transparent corners show the face around its round lamp.
        EXPECT_EQ(at_window(456, top + 1), face);
        EXPECT_EQ(at_window(470, top + 1), face);
        EXPECT_EQ(at_window(456, top + 15), face);
        EXPECT_EQ(at_window(470, top + 15), face);
        // The lens centre is taken as (463, top + 8): these points lie 4 from it, the face points
        // above 7 away in both directions. The unlit colour itself is left open; it just has to
        // differ from the face.
        for (const QPointF lens : {QPointF(459, top + 8), QPointF(467, top + 8),
                                   QPointF(463, top + 4), QPointF(463, top + 12)}) {
            EXPECT_NE(at_window(lens.x(), lens.y()), face) << "a lamp under the picture";
        }
    }
}

}  // namespace
