#include "windows/settings/port_warning.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

QString port_open_failure_text(const QString& port_name, const QString& device,
                               const QString& reason) {
    QString text = QStringLiteral("无法打开串口 %1").arg(port_name);
    // Outside Windows the port is a device file; naming it tells the operator which link
    // or device to look at.
    if (!device.isEmpty() && device != port_name) {
        text += QStringLiteral("（%1）").arg(device);
    }
    if (!reason.isEmpty()) {
        text += QStringLiteral("：%1").arg(reason);
    }
    return text + QStringLiteral("\n设置已保存，但发送的数据不会到达线路。");
}

void show_port_warning(QWidget* over, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvel通讯助手"), message,
                                QMessageBox::Ok, over);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
