// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the settings file: "[section]" headers and "key=value" lines, as players read and
// edit it. Entries are named "section/key" with both names escaped, so a name may hold any
// character; a key outside every section is named by the key alone.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSettings>
#include <QString>

#include <string>

namespace quorvel {

// Entry name to value text, in the order the file lists them.
using ConfEntries = QMap<QString, QString>;

QString ConfEntryName(const std::string& section, const std::string& key);

// Every readable entry of the file's bytes; damaged lines are skipped, never reported.
ConfEntries ParseConf(const QByteArray& data);

// The file's bytes for the entries: keys outside every section first, then each section in
// name order, its keys in name order.
QByteArray FormatConf(const ConfEntries& entries);

// The same text as a QSettings format. It names the user's file (extension "conf"), and it is
// how the file was written one key at a time before the store grouped its writes.
QSettings::Format ConfSettingsFormat();

} // namespace quorvel
