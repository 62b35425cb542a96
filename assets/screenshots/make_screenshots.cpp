// Writes the instructions page's three screenshots into a folder.
// Usage: qc_screenshots <output folder>
#include <cstdio>

#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "app/fonts.h"
#include "init_assets.h"
#include "screenshot_scenes.h"

namespace {

// A null image, which is what a scene yields when its window is absent, counts as a failed write
// and is reported with the path it should have had.
bool save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while it is constructed. An
    // explicit platform or a display keeps its precedence.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Counted after QApplication has removed the Qt options it recognises from argc, so those do
    // not upset the check.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qc_screenshots <output folder>\n");
        return 2;
    }
    qc_init_assets();
    install_font_substitutions();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    const Screenshots shots = take_screenshots();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = save(shots.settings, folder, "screenshot_settings.png");
    // With save on the left of &&, a failed picture does not keep the later ones from being
    // written.
    ok = save(shots.proto, folder, "screenshot_proto.png") && ok;
    ok = save(shots.modbus, folder, "screenshot_modbus.png") && ok;
    return ok ? 0 : 1;
}
