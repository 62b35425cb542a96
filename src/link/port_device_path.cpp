/*
 * Turns a port number into the name or path to open, preferring a link in the user's configuration
 * folder outside Windows.
 */
#include "link/port_device_path.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

QString port_links_folder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/quorvel-comm/ports");
}

QString port_device_path(int port_number) {
    if (port_number < first_port_number || port_number > last_port_number) {
        return {};
    }
    const QString name = QStringLiteral("COM%1").arg(port_number);
#ifdef Q_OS_WIN
    return name;
#else
    const QString link = port_links_folder() + u'/' + name;
    const QFileInfo info(link);
    // exists() follows the link and is false when its target is missing, so isSymLink() is needed
    // to recognise a dangling one.
    if (info.exists() || info.isSymLink()) {
        return link;
    }
    return QStringLiteral("/dev/ttyS%1").arg(port_number - 1);
#endif
}
