// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the game with SIGKILL at random moments of start-up, play, Settings OK, a new high score
// and exit, on a settings file with a full high score table, and checks the file after each
// kill: it still reads, every key it held is still there, and each holds its old value or one
// the session wrote, never a mix; indeed the whole file is one of the versions a complete
// write leaves behind.
//
// Each session runs twice: once here, uninterrupted, on a model of the file, to learn every
// version of the file and every value the session writes; then in a child process on the file
// itself, which is killed. Where the kill lands depends on timing, what is checked does not.
//
// The 200 kills come in four parts of their own sessions, seeds and files, which CTest runs side
// by side (one shard each).
#include "settings/ConfText.h"
#include "settings/IniStore.h"
#include "tests/settings/CrashCycle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

constexpr int kParts = 4;
constexpr int kKillsPerPart = 50;

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every key the game writes, with values the sessions will change, a full table of fifty
// distinct records, and a section of the player's own that must survive.
QByteArray SeedFile() {
    QByteArray text = "; kept by hand\n[Extra]\nNote=keep me, please\n\n[Game Options]\n"
                      "Background Image=/home/anne/Pictures/Sea, Sky.bmp\nCurrent Hint=3\n"
                      "Show Non Default Info=False\nShow Option Info=False\n"
                      "Show Play Info=False\nShow Scoring Info=False\n\n[High Scores]\n"
                      "Current User=Anne\n";
    for (int i = 0; i < 50; ++i) {
        text += QStringLiteral("High Score %1=Player %2,%3,%4/%5/2025,%6\n")
                    .arg(i)
                    .arg(50 - i)
                    .arg(70 - i)
                    .arg(1 + i % 12)
                    .arg(1 + i % 28)
                    .arg(900'000 - i * 1000)
                    .toUtf8();
    }
    text += "\n[Play Options]\nAccelerate Ball=False\nAim Key Left=65\nAim Key Random=87\n"
            "Aim Key Right=68\nAim Key Up=83\nAim with paddle=False\nBall Speed=9\n"
            "Bonus Odds=4\nBonus Speed=2\nControl Paddle with Mouse=False\n"
            "Fire Laser Key=32\nInitial Balls=3\nInitial Lasers=10\nInitial Level=5\n"
            "Left Paddle Key=37\nPaddle Collisions Before Drop=10\nPaddle Speed=9\n"
            "Right Paddle Key=39\nShow Mouse Guide=True\n\n[Sounds]\nPlay Sounds=False\n";
    return text;
}

// The settings file as the file store keeps it, in memory: the same entries, batches and text.
// An uninterrupted session on it yields, quickly and without a disk, every version of the file
// that a step of the session leaves, and every value written to each key.
class FileModel final : public Store {
  public:
    explicit FileModel(const QByteArray& file) : entries_(ParseConf(file)) {}
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        const QString name = ConfEntryName(section, key);
        for (const ConfEntries* entries : {&pending_, &entries_}) {
            if (const auto it = entries->constFind(name); it != entries->constEnd())
                return it->toStdString();
        }
        return std::nullopt;
    }
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        const QString name = ConfEntryName(section, key);
        Written[name].insert(QString::fromStdString(value));
        (depth_ > 0 ? pending_ : entries_).insert(name, QString::fromStdString(value));
        if (depth_ == 0)
            Versions.push_back(FormatConf(entries_));
        return true;
    }
    void BeginBatch() override { ++depth_; }
    bool CommitBatch() override {
        if (--depth_ > 0)
            return true;
        for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it)
            entries_.insert(it.key(), it.value());
        pending_.clear();
        Versions.push_back(FormatConf(entries_));
        return true;
    }

    std::map<QString, std::set<QString>> Written;
    std::vector<QByteArray> Versions;

  private:
    ConfEntries entries_;
    ConfEntries pending_;
    int depth_ = 0;
};

// Tells, on `fd`, each stage of the session and each step that replaces the file: "writing"
// before, "written" after. Unbuffered: a line is in the pipe even when the next instant kills
// the writer.
class AnnouncingStore final : public Store {
  public:
    AnnouncingStore(const QString& path, int fd) : file_(path), fd_(fd) {}
    void Say(const std::string& text) const {
        const std::string line = text + '\n';
        (void)!::write(fd_, line.data(), line.size());
    }
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        return file_.Read(section, key);
    }
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        if (depth_ > 0)
            return file_.Write(section, key, value);
        Say("writing");
        const bool stored = file_.Write(section, key, value);
        Say("written");
        return stored;
    }
    void BeginBatch() override {
        ++depth_;
        file_.BeginBatch();
    }
    bool CommitBatch() override {
        if (--depth_ > 0)
            return file_.CommitBatch();
        Say("writing");
        const bool stored = file_.CommitBatch();
        Say("written");
        return stored;
    }

  private:
    IniStore file_;
    int fd_;
    int depth_ = 0;
};

// A session of the game in a child process of its own, on the real settings file, read line by
// line. The child has its own copy of everything, so killing it is killing the game.
class Session {
  public:
    Session(const QString& file, int cycle) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            AnnouncingStore store(file, fds[1]);
            crash::RunCycle(store, cycle, [&store](const char* stage) { store.Say(stage); });
            ::_exit(0);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    ~Session() {
        if (out_)
            std::fclose(out_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Started() const { return pid_ > 0 && out_; }
    // Reads the next line of the session: false once it has ended.
    bool Next() {
        char text[64];
        if (!std::fgets(text, sizeof text, out_))
            return false;
        std::string line(text);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (line == "writing" || line == "written")
            Writing = line == "writing";
        else
            Stage = line;
        return true;
    }
    std::string Stage;    // the last stage begun
    bool Writing = false; // between "writing" and "written"
    // Kills it (when it still runs) and reaps it; true when the kill ended it.
    bool KillAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

using Clock = std::chrono::steady_clock;
using Micro = std::chrono::microseconds;

const std::vector<std::string> kStages = {"startup", "play", "settings", "highscore", "exit"};

class CrashSafety : public ::testing::TestWithParam<int> {};

TEST_P(CrashSafety, KillsAtRandomMomentsLeaveEveryKeyWithItsOldOrANewValue) {
    const int part = GetParam();
    // Memory-backed when the system has such a folder: a kill leaves the same file on any file
    // system, and without the disk's syncs the sessions are many times faster.
    const QString shared = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(shared).isDir() && QFileInfo(shared).isWritable()
                          ? shared + QStringLiteral("/quorvel-crash-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/quorvel-crash-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Quorvel.conf"));
    WriteFile(file, SeedFile());

    // How long each stage took in the first session, which runs whole.
    std::map<std::string, Micro> stageLength;
    std::mt19937_64 random(20261216 + part);
    std::map<std::string, int> killedIn;
    int kills = 0;
    int finished = 0;
    int midWrite = 0;
    // Each part plays sessions of its own: the cycle number decides what a session writes.
    const int first = part * 3 * kKillsPerPart;
    for (int cycle = first; kills < kKillsPerPart && cycle < first + 3 * kKillsPerPart; ++cycle) {
        SCOPED_TRACE("session " + std::to_string(cycle));
        const QByteArray before = ReadFile(file);
        FileModel expected(before);
        crash::RunCycle(expected, cycle, [](const char*) {});
        ASSERT_FALSE(expected.Versions.empty());

        Session session(file, cycle);
        ASSERT_TRUE(session.Started());
        ASSERT_TRUE(session.Next());
        ASSERT_EQ(session.Stage, "startup");
        bool killed = false;
        if (stageLength.empty()) {
            std::string stage = session.Stage;
            Clock::time_point begun = Clock::now();
            while (session.Next()) {
                if (session.Stage == stage)
                    continue;
                const Clock::time_point now = Clock::now();
                stageLength[stage] = std::chrono::duration_cast<Micro>(now - begun);
                stage = session.Stage;
                begun = now;
            }
            ASSERT_FALSE(session.KillAndReap());
            ASSERT_EQ(stage, "done") << "the session did not run to its end";
        } else {
            // Each stage in turn, at a random moment of its usual length after it begins.
            const std::string& aim = kStages[static_cast<std::size_t>(cycle) % kStages.size()];
            while (session.Stage != aim && session.Next()) {
            }
            std::uniform_int_distribution<long long> moment(0, stageLength[aim].count());
            std::this_thread::sleep_for(Micro(moment(random)));
            killed = session.KillAndReap();
            while (session.Next()) {
            }
        }
        if (killed && session.Stage != "done") {
            ++kills;
            ++killedIn[session.Stage];
            midWrite += session.Writing ? 1 : 0;
        } else {
            ++finished;
        }

        // What the kill left.
        const QByteArray after = ReadFile(file);
        const ConfEntries old = ParseConf(before);
        const ConfEntries now = ParseConf(after);
        for (auto it = old.constBegin(); it != old.constEnd(); ++it) {
            const auto found = now.constFind(it.key());
            ASSERT_NE(found, now.constEnd()) << "lost " << it.key().toStdString();
            const std::set<QString>& written = expected.Written[it.key()];
            EXPECT_TRUE(*found == it.value() || written.count(*found))
                << it.key().toStdString() << " holds \"" << found->toStdString() << "\"";
        }
        bool whole = after == before;
        for (const QByteArray& version : expected.Versions)
            whole = whole || after == version;
        ASSERT_TRUE(whole) << "killed in " << session.Stage
                           << ", the file is no version a write left:\n"
                           << after.toStdString();
        if (!killed) {
            EXPECT_EQ(after, expected.Versions.back()) << "a whole session stores all it wrote";
        }
    }
    EXPECT_EQ(kills, kKillsPerPart);
    std::string summary = std::to_string(kills) + " kills survived (";
    for (const std::string& stage : kStages)
        summary += stage + " " + std::to_string(killedIn[stage]) + ", ";
    summary += std::to_string(midWrite) + " of them while the file was being replaced; " +
               std::to_string(finished) + " sessions ended before their kill)";
    std::printf("%s\n", summary.c_str());
    RecordProperty("summary", summary);
}

INSTANTIATE_TEST_SUITE_P(Parts, CrashSafety, ::testing::Range(0, kParts));

} // namespace
} // namespace quorvel
