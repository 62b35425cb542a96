#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtGui/QImage>

// One function per picture; each returns the finished image at its final size.
QImage draw_icon(int size);
// The icon as Windows takes it for an executable (.ico) and macOS for a bundle (.icns).
QByteArray draw_icon_ico();
QByteArray draw_icon_icns();
QImage draw_logo_black();
QImage draw_logo_blue();
QImage draw_module_drawing();
QImage draw_lamp_red();
QImage draw_lamp_green();
QImage draw_knob();
QImage draw_frame_diagram();

// The QR code as qrencode wrote it, one pixel per module and no margin, redrawn at
// 1000 x 1000 in 8-bit grey with the standard four-module quiet zone.
QImage draw_qr_code(const QImage& modules);

// The station window's module area as the program shows it: the drawing scaled into
// its box with knobs and lit lamps laid over it. Only for checking the alignment.
QImage draw_station_preview(const QImage& drawing, const QImage& knob, const QImage& red,
                            const QImage& green, bool outline_click_areas);

// Part of a preview (window_rect in window coordinates), enlarged zoom times.
QImage crop_station_preview(const QImage& preview, const QRect& window_rect, int zoom);
