#include "app/start_program.h"

#include <csignal>

#include <QtCore/QObject>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include "app/fonts.h"
#include "app/window_flow.h"
#include "link/gbk.h"
#include "link/settings_file.h"
#include "windows/program_state.h"

int start_program() {
    if (!gbk_available()) {
        qCritical("quorvel-comm: this Qt build has no GBK converter (it needs ICU); stopping.");
        return 1;
    }
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) a write past it would end the program by this
    // signal; ignored, the write fails with EFBIG instead, the settings file keeps its old
    // bytes and the operator is told.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    install_font_substitutions();
    // Every window of the program, the help windows included, carries the program's icon.
    QIcon icon;
    for (const char* size : {":/icon.png", ":/icon_32.png", ":/icon_16.png"}) {
        icon.addFile(QString::fromLatin1(size));
    }
    QApplication::setWindowIcon(icon);
    // The program ends only through the close handlers of its three main windows, which
    // close the port first.
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramState state;
    // The guard ties the clean-up to this run, so a later run never reaches a stale state.
    QObject clean_up_guard;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &clean_up_guard,
                     [&state] { free_global_texts(state); });

    SettingsFile settings;
    WindowFlow flow(state, settings);
    flow.start();
    QApplication::exec();
    return 0;
}
