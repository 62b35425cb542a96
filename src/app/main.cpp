#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "app/fonts.h"
#include "init_assets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qc_init_assets();
    install_font_substitutions();
    QLabel placeholder(QStringLiteral("Quorvel通讯助手"));
    placeholder.show();
    return app.exec();
}
