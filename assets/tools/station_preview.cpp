// Lays knobs and lit lamps over the scaled drawing as the station window does, to see
// that they sit in the slots and on the lamps. Half of the switches stand ON and some
// lamps are lit, so both positions show.
#include <QtGui/QPainter>

#include "artwork.h"
#include "station_geometry.h"

using namespace station;

namespace {

const QRectF kArea(326, 30, 195, 422);
constexpr int kZoom = 4;

void draw_overlays(QPainter& p, const QImage& knob, const QImage& red, const QImage& green) {
    for (int row = 0; row < kSwitchCount; ++row) {
        const qreal left = row % 2 == 0 ? kKnobOnLeft : kKnobOffLeft;
        const QRectF box(left, knob_top(row), kKnobSize, kKnobSize);
        p.fillRect(box, QColor(192, 192, 192));
        p.drawImage(box, knob);
    }
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        if (lamp == 3) {
            continue;  // one lamp left unlit for comparison
        }
        const QRectF box(kLampLeft, kLampTops[lamp], kLampSize, kLampSize);
        p.fillRect(box, QColor(203, 205, 208));
        p.drawImage(box, lamp == 0 ? red : green);
    }
}

void draw_click_areas(QPainter& p) {
    p.setPen(QPen(QColor(255, 0, 255, 160), 0));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < kSwitchCount; ++row) {
        p.drawRect(QRectF(kSwitchClickLeft, kSwitchRowTop + kSwitchRowHeight * row,
                          kSwitchClickWidth, kSwitchRowHeight));
    }
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        p.drawRect(QRectF(kLampClickLeft, kLampClickTops[lamp], kLampClickWidth, kLampClickHeight));
    }
}

}  // namespace

QImage draw_station_preview(const QImage& drawing, const QImage& knob, const QImage& red,
                            const QImage& green, bool outline_click_areas) {
    // Drawn at window scale first (as the window shows it), then enlarged without
    // smoothing so every window pixel can be inspected.
    QImage window(kArea.size().toSize(), QImage::Format_RGB32);
    window.fill(QColor(239, 239, 239));
    {
        QPainter p(&window);
        p.translate(-kArea.topLeft());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(kDrawingBox, drawing);
        draw_overlays(p, knob, red, green);
        if (outline_click_areas) {
            draw_click_areas(p);
        }
    }
    return window.scaled(window.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage crop_station_preview(const QImage& preview, const QRect& window_rect, int zoom) {
    const QRect rect((window_rect.topLeft() - kArea.topLeft().toPoint()) * kZoom,
                     window_rect.size() * kZoom);
    return preview.copy(rect).scaled(window_rect.size() * zoom, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation);
}
