#pragma once

#include <QString>

namespace seerlex {

// The per-user settings store: an INI file named after the executable
// ($XDG_CONFIG_HOME/<name>/<name>.ini). A missing key reads as the empty text; a store
// that is no settings file is an Error, and so is a write that cannot be made. A store that
// cannot be written still reads.
QString GetSetting(const QString& section, const QString& key);
void SaveSetting(const QString& section, const QString& key, const QString& value);
// The same write, made to disk on a worker thread so that the caller does not wait for the
// disk; a failure is not reported. Every later read or write of the store waits for it.
void SaveSettingBehind(const QString& section, const QString& key, const QString& value);

}  // namespace seerlex
