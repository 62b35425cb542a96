/*
 * Keeps list indexes in the settings file as decimal text; a read value goes through GBK bytes
 * before it is parsed.
 */
#include "link/settings_keys.h"

#include "link/gbk.h"
#include "link/settings_file.h"
#include "protocol/settings_value.h"

int read_setting_index(const SettingsFile& file, const QString& key) {
    return index_from_setting_text(to_gbk(file.read_entry(settings_keys::section, key)));
}

bool write_setting_index(SettingsFile& file, const QString& key, int index) {
    return file.write_entry(settings_keys::section, key, QString::number(index));
}
