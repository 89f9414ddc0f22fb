// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniStore.h"

#include "game/Product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

// The store reads and writes the file itself rather than through QSettings: QSettings reports
// a failed write only as "AccessError", while the player is owed the system's reason, and it
// rewrites the whole file for every key. The file's location and its text are the same as when
// QSettings wrote it.

namespace quorvel {

namespace {

// How long a write waits for another instance of the game that is rewriting the file. Even a
// huge file takes far less.
constexpr auto kLockWait = std::chrono::seconds(2);

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Holds the settings folder's advisory lock while the file is read, merged and replaced, so
// that two instances of the game do not drop each other's values. The system releases it when
// its holder ends, however it ends: a killed game leaves no lock behind. (QLockFile, which
// QSettings uses, leaves an empty lock file when killed at the wrong moment, and then every
// write waits until the file is old enough to count as stale.)
class FolderLock {
  public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
        // A lock held on and on (a hung game) or not supported at all only delays the write:
        // the replacement is atomic either way, so the write goes ahead.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_); // releases the lock
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

} // namespace

IniStore::IniStore() {
    // The product names both the folder and the file: ~/.config/<product>/<product>.conf.
    const QString product =
        QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size()));
    filePath_ = QSettings(ConfSettingsFormat(), QSettings::UserScope, product, product).fileName();
}

IniStore::IniStore(QString filePath) : filePath_(std::move(filePath)) {}

// 0 and the file's stamp, or the error number; a folder in the file's place is an error.
int IniStore::Stat(FileStamp& stamp) const {
    struct stat info {};
    if (::stat(QFile::encodeName(filePath_).constData(), &info) != 0) {
        return errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    stamp = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
             info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    return 0;
}

IniStore::FileState IniStore::Refresh(QString* why) const {
    FileStamp stamp;
    if (const int error = Stat(stamp); error != 0) {
        entries_.clear();
        stamp_.reset();
        if (error == ENOENT) {
            return FileState::Missing;
        }
        if (why) {
            *why = qt_error_string(error);
        }
        return FileState::Unreadable;
    }
    if (stamp_ == stamp) {
        return FileState::Read;
    }
    // The stamp is taken before reading: should the file change meanwhile, the next call sees
    // a different stamp and reads it again.
    QFile file(filePath_);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.readAll();
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (why) {
            *why = file.errorString();
        }
        entries_.clear();
        stamp_.reset();
        return FileState::Unreadable;
    }
    entries_ = ParseConf(data);
    stamp_ = stamp;
    return FileState::Read;
}

std::optional<std::string> IniStore::Read(const std::string& section,
                                          const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    const QString name = ConfEntryName(section, key);
    if (const auto it = pending_.constFind(name); it != pending_.constEnd()) {
        return it->toStdString();
    }
    if (Refresh() != FileState::Read) {
        return std::nullopt;
    }
    const auto it = entries_.constFind(name);
    if (it == entries_.constEnd()) {
        return std::nullopt;
    }
    return it->toStdString();
}

bool IniStore::Write(const std::string& section, const std::string& key, const std::string& value) {
    if (key.empty()) {
        return false;
    }
    const QString name = ConfEntryName(section, key);
    if (batchDepth_ > 0) {
        pending_.insert(name, QString::fromStdString(value));
        return true;
    }
    return Replace(ConfEntries{{name, QString::fromStdString(value)}});
}

void IniStore::BeginBatch() {
    ++batchDepth_;
}

bool IniStore::CommitBatch() {
    if (batchDepth_ == 0) {
        return false;
    }
    if (--batchDepth_ > 0) {
        return true;
    }
    const ConfEntries changes = std::exchange(pending_, {});
    return changes.isEmpty() || Replace(changes);
}

bool IniStore::Replace(const ConfEntries& changes) {
    // A missing folder is made; when that fails, opening the file below says why.
    const QString folder = QFileInfo(filePath_).absolutePath();
    QDir().mkpath(folder);
    const FolderLock lock(folder);

    QString why;
    const FileState state = Refresh(&why);
    if (state == FileState::Unreadable) {
        // Writing now would drop every value the file holds.
        return Fail(why);
    }
    // QSaveFile would refuse such a file too, but without the system's reason.
    if (state == FileState::Read && ::access(QFile::encodeName(filePath_).constData(), W_OK) != 0) {
        return Fail(qt_error_string(errno));
    }
    ConfEntries merged = entries_;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        merged.insert(it.key(), it.value());
    }
    const QByteArray bytes = FormatConf(merged);

    // Unbuffered: a write that does not fit on the disk fails here with the system's reason,
    // rather than the buffered tail being lost at commit without a word.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Fail(file.errorString());
    }
    if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0) {
        // Not committed, so the old file stays; the temporary one goes with `file`.
        return Fail(file.error() != QFileDevice::NoError ? file.errorString()
                                                         : qt_error_string(errno));
    }
    if (!file.commit()) {
        return Fail(file.errorString());
    }
    // The file now holds exactly `merged`: no need to read it back.
    entries_ = std::move(merged);
    FileStamp stamp;
    stamp_ = Stat(stamp) == 0 ? std::optional(stamp) : std::nullopt;
    return true;
}

bool IniStore::Fail(const QString& reason) {
    lastFailure_ = StoreFailure{filePath_.toStdString(), reason.toStdString()};
    return false;
}

} // namespace quorvel
