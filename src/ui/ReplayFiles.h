// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window keeps its replays, and the files themselves: the records of a running game
// go to a ".part" file line by line, so a game cut short by a crash leaves what was played; the
// finished game is written in one atomic step, and the old ones are pruned.
#pragma once

#include "game/GameState.h"
#include "game/ReplayFormat.h"
#include "game/ReplayIndex.h"

#include <QFile>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class ReplayShelf {
  public:
    // $XDG_DATA_HOME/Quorvel/replays (~/.local/share/Quorvel/replays).
    static QString DefaultFolder();

    explicit ReplayShelf(QString folder = DefaultFolder()) : folder_(std::move(folder)) {}

    // Closes the ".part" files that games cut short (a crash, a kill) left behind as replays of
    // what was played, marked as cut; they are then kept or pruned like the others. A part
    // file that another running window is still writing is left alone.
    void RecoverCutGames();
    // Opens the ".part" file of a game that starts now.
    void BeginGame();
    // One finished line of the running game, on disk at once.
    void AppendLine(std::string_view line);
    // Writes the whole replay of the game that ended at `ended` and removes its ".part" file.
    // Returns why it could not be written, or nothing.
    std::optional<QString> FinishGame(const std::string& text, const DateTime& ended);
    // Deletes the replays that are neither recent nor in the high score table, and the index's
    // links to entries the table no longer holds.
    void Prune(const GameState& table);

    // The index of which kept game made which high score entry (replays/index). A missing or
    // damaged index is made again from the files and written back.
    ReplayIndex LoadIndex(const GameState& table);
    // Ties the game just written (LastSaved) to the entry it made, whose stored record is given.
    // Returns why the index could not be written, or nothing.
    std::optional<QString> IndexLastGame(const std::string& record, const GameState& table);
    // Whether the game of table entry `entry` (0 to 49) is kept, and where.
    struct KeptGame {
        enum class State : std::uint8_t { Kept, NeverKept, Gone } Is = State::NeverKept;
        QString Path;
    };
    KeptGame KeptGameOf(const GameState& table, int entry);

    const QString& Folder() const { return folder_; }
    // The file of the last finished game.
    const QString& LastSaved() const { return lastSaved_; }

  private:
    std::vector<StoredReplay> StoredReplays() const;
    bool SaveIndex(const ReplayIndex& index, QString* why = nullptr);

    QString folder_;
    QFile part_;
    QString lastSaved_;
};

// Reads a replay file; a ".part" file is read as the unfinished game it is. On failure, `error`
// holds one line naming the file and the line.
std::optional<Replay> LoadReplayFile(const QString& path, QString& error);

} // namespace quorvel
