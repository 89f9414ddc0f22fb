// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplayFiles.h"

#include "game/Product.h"
#include "game/ReplayRetention.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/file.h>

namespace quorvel {

namespace {

// A running game's file ends in kPartSuffix and a finished one in kReplaySuffix; recovery turns
// one into the other by swapping the suffix.
const QString kPartSuffix = QStringLiteral(".part");
const QString kReplaySuffix = QStringLiteral(".replay");

// Fixed-width, zero-padded fields, so names sort by time: 16 December 2026 at 19:05:12 gives
// "20261216-190512".
QString Stamp(const DateTime& t) {
    return QStringLiteral("%1%2%3-%4%5%6")
        .arg(t.Year, 4, 10, QLatin1Char('0'))
        .arg(t.Month, 2, 10, QLatin1Char('0'))
        .arg(t.Day, 2, 10, QLatin1Char('0'))
        .arg(t.Hour, 2, 10, QLatin1Char('0'))
        .arg(t.Minute, 2, 10, QLatin1Char('0'))
        .arg(t.Second, 2, 10, QLatin1Char('0'));
}

// "game-20261216-190512.replay" ended on 16 December 2026.
std::optional<DateTime> EndedFromName(const QString& name) {
    // The 15 characters after "game-" are the stamp, whatever follows, so
    // "game-20261216-190512-2.replay" also gives 16 December 2026. Only the date is kept; the time
    // of day is dropped.
    const QDateTime t = QDateTime::fromString(name.mid(5, 15), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!name.startsWith(QStringLiteral("game-")) || !t.isValid())
        return std::nullopt;
    const QDate d = t.date();
    return DateTime{static_cast<std::int16_t>(d.year()), static_cast<std::int16_t>(d.month()),
                    static_cast<std::int16_t>(d.day())};
}

// The score and level of the end record, the file's last line.
void ReadEnd(const QString& path, StoredReplay& replay) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The end record is looked for only in the last 200 bytes; a shorter file is read from its
    // start. Trimming first drops a final newline, so the last element is the last line with text.
    const qint64 size = file.size();
    file.seek(std::max<qint64>(0, size - 200));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    const QList<QByteArray> words = lines.isEmpty() ? QList<QByteArray>{} : lines.last().split(' ');
    bool scoreOk = false;
    bool levelOk = false;
    // An end line has at least five words, with the score third and the level fourth. If either
    // fails to parse, the replay's score and level stay as the caller set them.
    if (words.size() >= 5 && words[0] == "end") {
        const int score = words[2].toInt(&scoreOk);
        const short level = words[3].toShort(&levelOk);
        if (scoreOk && levelOk) {
            replay.Score = score;
            replay.Level = level;
        }
    }
}

} // namespace

QString ReplayShelf::DefaultFolder() {
    const QString product =
        QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size()));
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + product +
           QStringLiteral("/replays");
}

// Each part file that no window holds locked is closed with CloseCutReplay and saved atomically
// beside it as a ".replay" with the same stamp, so "game-20261216-190512-123.part" becomes
// "game-20261216-190512-123.replay". The part file is removed only once that write has gone
// through.
void ReplayShelf::RecoverCutGames() {
    const QDir dir(folder_);
    for (const QString& name :
         dir.entryList({QStringLiteral("game-*") + kPartSuffix}, QDir::Files, QDir::Name)) {
        QFile part(dir.filePath(name));
        // The window that writes a part file holds a lock on it while its game runs.
        if (!part.open(QIODevice::ReadOnly) || ::flock(part.handle(), LOCK_EX | LOCK_NB) != 0)
            continue;
        const QByteArray text = part.readAll();
        std::string why;
        const std::optional<std::string> closed = CloseCutReplay(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())), why);
        if (closed) {
            QSaveFile replay(dir.filePath(name.chopped(kPartSuffix.size()) + kReplaySuffix));
            const bool written =
                replay.open(QIODevice::WriteOnly) &&
                replay.write(closed->data(), static_cast<qint64>(closed->size())) ==
                    static_cast<qint64>(closed->size()) &&
                replay.commit();
            if (!written)
                continue; // kept as it is, to be tried again at the next start
        }
        // What is not even the start of a replay holds nothing of a game.
        part.remove();
    }
}

// Any earlier part file is closed first, which also lets go of its lock. The stamp has
// milliseconds, so two games begun in the same second get different part files.
void ReplayShelf::BeginGame() {
    part_.close();
    QDir().mkpath(folder_);
    const QDateTime now = QDateTime::currentDateTime();
    const QString base =
        folder_ + QStringLiteral("/game-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // The lock taken on success is what RecoverCutGames in another window tests; it stays until
    // part_ is closed.
    part_.setFileName(base + kPartSuffix);
    // A replay that cannot be kept is no reason to stop the game: the lines then go nowhere.
    if (part_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ::flock(part_.handle(), LOCK_EX | LOCK_NB);
}

// Does nothing when no part file is open. Flushed after each line, so what a crash leaves on disk
// ends at the last line written.
void ReplayShelf::AppendLine(std::string_view line) {
    if (!part_.isOpen())
        return;
    part_.write(line.data(), static_cast<qint64>(line.size()));
    part_.flush();
}

// The name comes from the end time; if that file exists, "-2", "-3" and so on are added until one
// is free. The part file is removed only after the full replay is committed, so a failed write
// leaves it for recovery.
std::optional<QString> ReplayShelf::FinishGame(const std::string& text, const DateTime& ended) {
    QDir().mkpath(folder_);
    QString path = folder_ + QStringLiteral("/game-") + Stamp(ended) + kReplaySuffix;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder_ + QStringLiteral("/game-") + Stamp(ended) + u'-' + QString::number(n) +
               kReplaySuffix;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written)
        return path + QStringLiteral(": ") + file.errorString();
    // Set only on success; IndexLastGame ties this file to its table entry.
    lastSaved_ = path;
    if (part_.isOpen()) {
        part_.close();
        part_.remove();
    }
    return std::nullopt;
}

// ReadEnd fills score and level only from a well-formed end line. The list comes in name order,
// which the fixed-width stamps make time order.
std::vector<StoredReplay> ReplayShelf::StoredReplays() const {
    const QDir dir(folder_);
    std::vector<StoredReplay> replays;
    for (const QString& name :
         dir.entryList({QStringLiteral("game-*") + kReplaySuffix}, QDir::Files, QDir::Name)) {
        const std::optional<DateTime> ended = EndedFromName(name);
        if (!ended)
            continue; // not one of ours
        StoredReplay replay{name.toStdString(), *ended, std::nullopt, 0};
        ReadEnd(dir.filePath(name), replay);
        replays.push_back(std::move(replay));
    }
    return replays;
}

// A replay is deleted only if ReplaysToDelete picks it and no link in the pruned index names it;
// the pruned index is then written back, dropping links to entries gone from the table.
void ReplayShelf::Prune(const GameState& table) {
    const QDir dir(folder_);
    const ReplayIndex standing = StandingLinks(LoadIndex(table), table);
    for (const std::string& name : ReplaysToDelete(StoredReplays(), table)) {
        const auto indexed = [&](const ReplayIndexEntry& e) { return e.File == name; };
        if (std::none_of(standing.begin(), standing.end(), indexed))
            QFile::remove(dir.filePath(QString::fromStdString(name)));
    }
    SaveIndex(standing);
}

// The folder is made first so a first save can succeed. The reason goes to why only when why is
// given and the write failed.
bool ReplayShelf::SaveIndex(const ReplayIndex& index, QString* why) {
    QDir().mkpath(folder_);
    // Written whole or not at all: a kill at any moment leaves the old index or the new one.
    QSaveFile file(QDir(folder_).filePath(QStringLiteral("index")));
    const std::string text = FormatReplayIndex(index);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written && why)
        *why = file.fileName() + QStringLiteral(": ") + file.errorString();
    return written;
}

// A readable index that parses is returned as it is. Otherwise one is rebuilt from the stored
// files and written back only if the folder already exists, since SaveIndex would create it.
ReplayIndex ReplayShelf::LoadIndex(const GameState& table) {
    QFile file(QDir(folder_).filePath(QStringLiteral("index")));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        if (std::optional<ReplayIndex> index = ParseReplayIndex(
                std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
            return *index;
    }
    // Missing (replays kept before the index existed) or damaged: made again from the files.
    ReplayIndex rebuilt = RebuildReplayIndex(StoredReplays(), table);
    if (QFileInfo::exists(folder_))
        SaveIndex(rebuilt);
    return rebuilt;
}

// Fails when this shelf has finished no game. The index is loaded (or rebuilt) fresh and the new
// link is appended with the file name alone, not its path.
std::optional<QString> ReplayShelf::IndexLastGame(const std::string& record,
                                                  const GameState& table) {
    if (lastSaved_.isEmpty())
        return QStringLiteral("no game was kept to index");
    ReplayIndex index = LoadIndex(table);
    index.push_back({QFileInfo(lastSaved_).fileName().toStdString(), record});
    QString why;
    if (!SaveIndex(index, &why))
        return why;
    return std::nullopt;
}

// No index link for the entry gives NeverKept with an empty path; a link whose file is missing
// gives Gone.
ReplayShelf::KeptGame ReplayShelf::KeptGameOf(const GameState& table, int entry) {
    const std::optional<std::string> file = IndexedFileOf(LoadIndex(table), table, entry);
    if (!file)
        return {};
    const QString path = QDir(folder_).filePath(QString::fromStdString(*file));
    if (!QFileInfo::exists(path))
        return {KeptGame::State::Gone, path};
    return {KeptGame::State::Kept, path};
}

// Errors are prefixed with the path. The parser gets the path in the local file name encoding, and
// its reason is appended as it stands.
std::optional<Replay> LoadReplayFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    std::string why;
    const QByteArray name = QFile::encodeName(path);
    std::optional<Replay> replay = ParseReplayFile(
        std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), why);
    if (!replay)
        error = path + QStringLiteral(": ") + QString::fromStdString(why);
    return replay;
}

} // namespace quorvel
