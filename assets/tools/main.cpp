// render_assets <output folder> <QR modules PNG> [<preview folder>]
// Writes every picture of the program into the output folder. The QR modules come
// from qrencode (one pixel per module, no margin). With a preview folder it also
// writes the station window's module area with knobs and lamps laid over the drawing.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

#include "artwork.h"

namespace {

// Names the format explicitly, so the suffix of name does not decide it. The folder is not created
// here: if it is missing, the write fails and the false result stops the chain of saves in main.
bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "render_assets: cannot write " << path << "\n";
        return false;
    }
    return true;
}

// The checks run in order: open, write, flush. QFile buffers its output, so a full disk may only
// show at the flush; without it a truncated file could count as written.
bool save_file(const QByteArray& bytes, const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        QTextStream(stderr) << "render_assets: cannot write " << file.fileName() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when constructed. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt removes the options it recognises from argc and argv, so the arguments are counted only
    // after this.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: render_assets <output folder> <QR modules PNG> "
                               "[<preview folder>]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QImage modules(QString::fromLocal8Bit(argv[2]));
    // Null when the file is missing or cannot be decoded. This ends with 1, as a failed write
    // does; wrong usage ends with 2.
    if (modules.isNull()) {
        QTextStream(stderr) << "render_assets: cannot read " << argv[2] << "\n";
        return 1;
    }

    // These four are kept because the previews below reuse them.
    const QImage drawing = draw_module_drawing();
    const QImage knob = draw_knob();
    const QImage red = draw_lamp_red();
    const QImage green = draw_lamp_green();
    // && runs left to right, so the first failure skips drawing and writing the rest, while files
    // already written stay.
    bool ok = save(draw_icon(256), out, "icon.png") && save(draw_icon(32), out, "icon_32.png") &&
              save(draw_icon(16), out, "icon_16.png") &&
              save(draw_logo_black(), out, "logo_black.png") &&
              save(draw_logo_blue(), out, "logo_blue.png") && save(drawing, out, "module.png") &&
              save(red, out, "lamp_red.png") && save(green, out, "lamp_green.png") &&
              save(knob, out, "knob.png") && save(draw_frame_diagram(), out, "frame_diagram.png") &&
              save(draw_qr_code(modules), out, "qrcode.png") &&
              save_file(draw_icon_ico(), out, "icon.ico") &&
              save_file(draw_icon_icns(), out, "icon.icns");
    if (ok && argc > 3) {
        const QString preview = QString::fromLocal8Bit(argv[3]);
        const QImage plain = draw_station_preview(drawing, knob, red, green, false);
        const QImage areas = draw_station_preview(drawing, knob, red, green, true);
        // Crops are given in window coordinates: 50 x 85 window pixels at zoom 10 make a 500 x 850
        // picture. The preview holds 4 pixels per window pixel, so x 355 is read from (355 - 326)
        // * 4 = 116.
        ok = save(plain, preview, "station_preview.png") &&
             save(areas, preview, "station_click_areas.png") &&
             save(crop_station_preview(plain, QRect(355, 265, 50, 85), 10), preview,
                  "station_switch.png") &&
             save(crop_station_preview(areas, QRect(355, 265, 50, 85), 10), preview,
                  "station_switch_areas.png") &&
             save(crop_station_preview(plain, QRect(445, 130, 60, 100), 8), preview,
                  "station_lamps.png") &&
             save(crop_station_preview(areas, QRect(445, 130, 60, 100), 8), preview,
                  "station_lamps_areas.png");
    }
    if (ok && argc > 3) {
        // The small icons enlarged, pixel for pixel.
        const QString preview = QString::fromLocal8Bit(argv[3]);
        // scaled() does not smooth by default, so each icon pixel becomes a block of 8 x 8 (256 /
        // 32) or 16 x 16 (256 / 16).
        ok = save(draw_icon(32).scaled(256, 256), preview, "icon_32_x8.png") &&
             save(draw_icon(16).scaled(256, 256), preview, "icon_16_x16.png");
    }
    return ok ? 0 : 1;
}
