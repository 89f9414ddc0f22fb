// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the game finds it at start-up, read and written through the store's
// public interface only: the input is the whole file.
#include "Check.h"
#include "settings/IniStore.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keys of every section, and records whose values hold the commas and blanks a player types.
const std::pair<std::string, std::string> kKeys[] = {
    {"Play Options", "Initial Level"},
    {"Play Options", "Ball Speed"},
    {"Play Options", "Initial Balls"},
    {"Play Options", "Left Paddle Key"},
    {"Game Options", "Background Image"},
    {"Game Options", "Show Play Info"},
    {"Sounds", "Play Sounds"},
    {"High Scores", "High Score 0"},
    {"High Scores", "High Score 49"},
    {"High Scores", "Current User"},
};
// A value the file can only keep quoted and escaped.
const std::string kAwkwardValue = " two  blanks, a \"quote\", a\ttab, a \\ and \xC3\xA9 ";

std::vector<std::optional<std::string>> ReadAll(const quorvel::IniStore& store) {
    std::vector<std::optional<std::string>> values;
    for (const auto& [section, key] : kKeys) {
        values.push_back(store.Read(section, key));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.conf"));
    {
        QFile file(path);
        quorvel::fuzz::Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    quorvel::IniStore store(path);
    std::vector<std::optional<std::string>> values = ReadAll(store);

    // Writing one key stores that value and changes no other.
    const auto& [section, key] = kKeys[1];
    if (store.Write(section, key, kAwkwardValue)) {
        values[1] = kAwkwardValue;
        quorvel::fuzz::Check(ReadAll(store) == values);
        // The file itself holds the same: a new store on it reads the same values.
        quorvel::fuzz::Check(ReadAll(quorvel::IniStore(path)) == values);
    }
    return 0;
}
