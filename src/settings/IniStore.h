// The per-user settings file: one INI-style text file, by default
// $XDG_CONFIG_HOME/Quorvel/Quorvel.conf (~/.config/Quorvel/Quorvel.conf). A section maps to an
// INI [section], a key to a line "key=value".
#pragma once

#include "game/Ports.h"

#include <QString>

#include <optional>
#include <string>

namespace quorvel {

class IniStore final : public Store {
  public:
    // The current user's file.
    IniStore();
    // A file of the caller's choice.
    explicit IniStore(QString filePath);

    // The text exactly as stored; nullopt when the key (or the file) is missing or unreadable.
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override;
    // Stores the value and flushes it to disk at once; false when the file could not be written.
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override;

    const QString& FilePath() const { return filePath_; }

  private:
    QString filePath_;
};

} // namespace quorvel
