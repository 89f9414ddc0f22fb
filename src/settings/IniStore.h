// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings file: one INI-style text file, by default
// $XDG_CONFIG_HOME/Quorvel/Quorvel.conf (~/.config/Quorvel/Quorvel.conf). A section maps to an
// INI [section], a key to a line "key=value" (see ConfText.h).
#pragma once

#include "game/Ports.h"
#include "settings/ConfText.h"

#include <QString>

#include <cstdint>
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
    // Outside a batch the file is replaced at once, so a value written before the program is
    // killed is not lost; false when the file could not be written.
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override;
    // The outermost commit replaces the file once with all the batch's values.
    void BeginBatch() override;
    bool CommitBatch() override;
    std::optional<StoreFailure> LastFailure() const override { return lastFailure_; }

    const QString& FilePath() const { return filePath_; }

  private:
    // Tells one version of the file from another without reading it.
    struct FileStamp {
        std::uint64_t Device = 0, Inode = 0;
        std::int64_t Size = 0, ModifiedNs = 0, ChangedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    enum class FileState : std::uint8_t { Missing, Read, Unreadable };

    int Stat(FileStamp& stamp) const;
    // Brings the copy of the file's entries in line with the file, reading it only when it
    // changed. `why` receives the reason when the file exists but cannot be read.
    FileState Refresh(QString* why = nullptr) const;
    // Replaces the file with its entries plus `changes`, in one atomic, synced step.
    bool Replace(const ConfEntries& changes);
    bool Fail(const QString& reason);

    QString filePath_;
    mutable ConfEntries entries_; // the file as last read or written
    mutable std::optional<FileStamp> stamp_;
    ConfEntries pending_; // the open batch's writes
    int batchDepth_ = 0;
    std::optional<StoreFailure> lastFailure_;
};

} // namespace quorvel
