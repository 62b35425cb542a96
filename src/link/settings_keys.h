#pragma once

#include <QtCore/QString>

class SettingsFile;

// The section of the settings file and its nine keys; each value is the decimal text of
// a list's 0-based index.
namespace settings_keys {

inline const QString section = QStringLiteral("通讯配置");

// Settings window.
inline const QString 端口号 = QStringLiteral("端口号");
inline const QString 波特率 = QStringLiteral("波特率");
inline const QString 数据位 = QStringLiteral("数据位");
inline const QString 停止位 = QStringLiteral("停止位");
inline const QString 校验位 = QStringLiteral("校验位");
inline const QString 通讯协议 = QStringLiteral("通讯协议");
// Instrument-protocol console.
inline const QString 起始符 = QStringLiteral("起始符");
inline const QString BCC = QStringLiteral("BCC");
// Modbus console.
inline const QString modbus类型 = QStringLiteral("modbus类型");

}  // namespace settings_keys

// The list index stored under key in the section: an absent key, an empty value or one
// that is not a number gives 0; a fraction is truncated toward zero. No range is
// applied: the list that receives the index decides what to show.
int read_setting_index(const SettingsFile& file, const QString& key);

// Stores the index as decimal text ("-1" for a list with nothing selected). The result
// tells whether the file was written; the windows carry on either way.
bool write_setting_index(SettingsFile& file, const QString& key, int index);
