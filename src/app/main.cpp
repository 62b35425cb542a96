/*
 * Creates the QApplication first, because start_program uses qApp and its event loop.
 */
#include <QtWidgets/QApplication>

#include "app/start_program.h"
#include "init_assets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qc_init_assets();
    return start_program();
}
