/*
 * Wraps Q_INIT_RESOURCE in a global function because the macro cannot be used inside a namespace.
 */
#include "init_assets.h"

#include <QtCore/QDir>

void qc_init_assets() {
    Q_INIT_RESOURCE(assets);
}
