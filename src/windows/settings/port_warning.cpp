#include "windows/settings/port_warning.h"

#include <QtWidgets/QMessageBox>

QString port_open_failure_text(const QString& port_name, const QString& reason) {
    QString text = QStringLiteral("无法打开串口 %1").arg(port_name);
    if (!reason.isEmpty()) {
        text += QStringLiteral("：%1").arg(reason);
    }
    return text + QStringLiteral("\n设置已保存，但发送的数据不会到达线路。");
}

void show_port_warning(QWidget* over, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvel通讯助手"), message,
                                QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
