/*
 * Words the operator's fault notices and shows them. Small helpers turn a PortFault or
 * SettingsFault into one line; the text functions join such lines and add what the fault means for
 * the data or the settings. Wording and showing are separate, so show_fault_warning takes any
 * finished message.
 */
#include "windows/settings/fault_warning.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

namespace {

// Outside Windows the port is a device file; naming it tells the operator which link or
// device to look at.
QString port_and_device(const PortFault& port) {
    // A port COM3 on /dev/ttyS2 reads "COM3（/dev/ttyS2）"; with no device, or one equal to the
    // name, it reads "COM3".
    if (port.device.isEmpty() || port.device == port.port_name) {
        return port.port_name;
    }
    return QStringLiteral("%1（%2）").arg(port.port_name, port.device);
}

QString with_reason(const QString& what, const QString& reason) {
    // Both texts go into one arg call, so a %1 or %2 inside a path or reason is not taken for a
    // placeholder.
    return reason.isEmpty() ? what : QStringLiteral("%1：%2").arg(what, reason);
}

QString unopened_port_line(const PortFault& port) {
    return with_reason(QStringLiteral("无法打开串口 ") + port_and_device(port), port.reason);
}

QString unwritten_settings_line(const SettingsFault& settings) {
    return with_reason(QStringLiteral("无法写入设置文件 ") + settings.path, settings.reason);
}

}  // namespace

QString confirm_failure_text(const std::optional<PortFault>& unopened_port,
                             const std::optional<SettingsFault>& unwritten_settings) {
    // The port alone failed. At least one fault must be given: with neither, value_or yields an
    // empty PortFault and the line names no port.
    if (!unwritten_settings) {
        return unopened_port_line(unopened_port.value_or(PortFault{})) +
               QStringLiteral("\n设置已保存，但发送的数据不会到达线路。");
    }
    if (!unopened_port) {
        return settings_write_failure_text(*unwritten_settings);
    }
    // Both failed: one line for each, then a closing line that covers the two.
    return unopened_port_line(*unopened_port) + u'\n' +
           unwritten_settings_line(*unwritten_settings) +
           QStringLiteral("\n设置未保存，发送的数据也不会到达线路。");
}

QString settings_write_failure_text(const SettingsFault& unwritten_settings) {
    return unwritten_settings_line(unwritten_settings) +
           QStringLiteral("\n设置未保存，下次启动不会恢复这些选择。");
}

QString port_loss_text(const PortFault& lost_port) {
    return with_reason(
               QStringLiteral("串口 ") + port_and_device(lost_port) + QStringLiteral(" 已断开"),
               lost_port.reason) +
           QStringLiteral("\n发送的数据不会到达线路，直到“确认”再次打开串口。");
}

void show_fault_warning(QWidget* over, const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvel通讯助手"), message,
                                QMessageBox::Ok, over);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    // Nothing here keeps the pointer, and with a null `over` the box has no parent to delete it,
    // so closing must free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not open(): a window-modal box makes its console ignore its own close button.
    box->setWindowModality(Qt::NonModal);
    box->show();
}
