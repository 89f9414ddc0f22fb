// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: its syntax as players edit it, damage, atomic replacement and
// failures.
#include "settings/IniStore.h"
#include "settings/ConfText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Text with NUL bytes in it, whole.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL as well, so N - 1 is its length in bytes. Building from
    // the pointer alone would stop at the first embedded NUL. For example, Bytes("a\0b") has N = 4
    // and gives the three bytes a, NUL, b.
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

// Each test gets a fresh QTemporaryDir, and the directory is removed with its contents when the
// fixture is destroyed. Path() joins that directory with the current file name, which UseFileFor
// may change between the cases of one test.
class IniStoreTest : public ::testing::Test {
  protected:
    QString Path() const { return dir.filePath(fileName); }

    // Cases of one test use files of their own: Qt notices a changed file by its size and time.
    void UseFileFor(int testCase) { fileName = QStringLiteral("case%1.conf").arg(testCase); }

    // Truncates and rewrites the whole file. Since this helper returns void, a failed ASSERT only
    // returns from the helper, and the test goes on to a later mismatch.
    void WriteFile(const QByteArray& bytes) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A missing or unreadable file reads as an empty array, so byte comparisons fail cleanly
    // instead of aborting.
    QByteArray ReadFile() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // The default name is the one the store is expected to use in the config folder, and the one
    // the directory listing in AWriteReplacesTheFileInOneStep checks for.
    QString fileName = QStringLiteral("Quorvel.conf");
};

// A file as a player might write it by hand, with every section of the game.
const char* const kHandWritten = "\xEF\xBB\xBF; Quorvel settings\n"
                                 "[Play Options]\n"
                                 "Initial Balls=3\n"
                                 "Initial Lasers = 25\n"
                                 "Left Paddle Key=90\n"
                                 "Control Paddle with Mouse=false\n"
                                 "Aim with paddle=1\n"
                                 "\n"
                                 "[Sounds]\n"
                                 "Play Sounds=False\n"
                                 "[Game Options]\n"
                                 "Background Image=/home/anne/Pictures/Sea, Sky.bmp\n"
                                 "Current Hint=4\n"
                                 "Show Play Info=False\n"
                                 "# a note of the player's own\n"
                                 "[High Scores]\n"
                                 "Current User=Anne Dupré\n"
                                 "High Score 0=Marnoc, 1, 4/3/2009, 100\n"
                                 "High Score 1=Anne*, 12, 12/25/2010, 45230\n"
                                 "High Score 49=\"Bob\", 2, 1/1/2000, 5\n"
                                 "[Extra]\n"
                                 "Unknown=kept\n";

// Every value must come back exactly as the player typed it. Blanks around '=' are dropped
// ("Initial Lasers = 25" reads "25"), the case of booleans is kept, commas do not split a value,
// and quotes inside it stay. The leading UTF-8 byte order mark must not spoil the first section
// header.
void ExpectHandWrittenValues(const IniStore& store) {
    const std::vector<std::array<std::string, 3>> expected = {
        {"Play Options", "Initial Balls", "3"},
        {"Play Options", "Initial Lasers", "25"},
        {"Play Options", "Left Paddle Key", "90"},
        {"Play Options", "Control Paddle with Mouse", "false"},
        {"Play Options", "Aim with paddle", "1"},
        {"Sounds", "Play Sounds", "False"},
        {"Game Options", "Background Image", "/home/anne/Pictures/Sea, Sky.bmp"},
        {"Game Options", "Current Hint", "4"},
        {"Game Options", "Show Play Info", "False"},
        {"High Scores", "Current User", "Anne Dupré"},
        {"High Scores", "High Score 0", "Marnoc, 1, 4/3/2009, 100"},
        {"High Scores", "High Score 1", "Anne*, 12, 12/25/2010, 45230"},
        {"High Scores", "High Score 49", "\"Bob\", 2, 1/1/2000, 5"},
        {"Extra", "Unknown", "kept"},
    };
    // The loop hides which row failed, so the message names the section and key.
    for (const auto& [section, key, value] : expected) {
        EXPECT_EQ(store.Read(section, key), value) << section << "/" << key;
    }
}

TEST_F(IniStoreTest, HandWrittenFileReadsAsWrittenWithEitherLineEnding) {
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : "CRLF");
        // eol.size() is 1 for LF and 2 for CRLF, so the passes use case1.conf and case2.conf. This
        // keeps the second file from looking unchanged to Qt's size-and-time check.
        UseFileFor(static_cast<int>(eol.size()));
        WriteFile(QByteArray(kHandWritten).replace("\n", eol));
        const IniStore store(Path());
        ExpectHandWrittenValues(store);
        // A key that the file lacks reads as nullopt, not as an empty string.
        EXPECT_EQ(store.Read("Play Options", "Ball Speed"), std::nullopt);
    }
}

// The store rewrites the whole file, so every hand-written value must survive next to the new key.
TEST_F(IniStoreTest, RewritingTheFileKeepsWhatWasWrittenByHand) {
    WriteFile(kHandWritten);
    // The temporary store is gone before the reopen, so the value must already be on disk when
    // Write returns.
    ASSERT_TRUE(IniStore(Path()).Write("Play Options", "Ball Speed", "8"));
    const IniStore reopened(Path());
    ExpectHandWrittenValues(reopened);
    EXPECT_EQ(reopened.Read("Play Options", "Ball Speed"), "8");
}

// The exact bytes are pinned down. Keys are sorted within a section, so Current User comes first
// though it was written second. UTF-8 goes out raw, a value with commas is not quoted, and no
// blank line trails.
TEST_F(IniStoreTest, EachWriteLandsOnDiskAsPlainEditableText) {
    IniStore store(Path());
    ASSERT_TRUE(store.Write("High Scores", "High Score 0", "Marnoc, 1, 4/3/2009, 100"));
    ASSERT_TRUE(store.Write("High Scores", "Current User", "Zoë"));
    EXPECT_EQ(ReadFile(), QByteArray("[High Scores]\n"
                                     "Current User=Zoë\n"
                                     "High Score 0=Marnoc, 1, 4/3/2009, 100\n"));
}

// The store is built before any file exists. The first read must not create one, and later reads
// must see a file written behind the store's back.
TEST_F(IniStoreTest, ReadingNeverCreatesOrChangesTheFile) {
    const IniStore store(Path());
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), std::nullopt);
    EXPECT_FALSE(QFile::exists(Path()));

    WriteFile("[Sounds]\nPlay Sounds = True\n");
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "True");
    EXPECT_EQ(store.Read("Sounds", "Missing"), std::nullopt);
    // The spacing around '=' shows the file was not rewritten by the reads.
    EXPECT_EQ(ReadFile(), QByteArray("[Sounds]\nPlay Sounds = True\n"));
}

// Each case damages the file in its own way but leaves the line Play Sounds=False under [Sounds]
// intact. Damaged lines must give no value, and the good line must still read.
TEST_F(IniStoreTest, DamagedLinesAreSkippedAndTheRestStillReads) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    const std::vector<Case> cases = {
        {"binary garbage",
         Bytes("\x00\xFF\xFE\x01junk=\x02\n\x7F\x80\x81\n") + "[Sounds]\nPlay Sounds=False\n"},
        {"invalid UTF-8", "[Sounds]\nPlay Sounds=False\nCurrent User=\xC3\x28 bad\n"},
        {"NUL inside a value", Bytes("[Sounds]\nPlay Sounds=False\nCurrent User=a\0b\n")},
        {"broken section header", "[High Sco\nCurrent User=lost\n[Sounds]\nPlay Sounds=False"},
        {"truncated last line", "[Sounds]\nPlay Sounds=False\n[High Scores]\nCurrent Us"},
        {"lines without shape",
         "[]\nCurrent User=lost\n[Sounds]\n=no key\njust words\nPlay Sounds=False\n"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        // Cases use case0.conf to case5.conf, so no case reuses an earlier file.
        UseFileFor(static_cast<int>(i));
        WriteFile(c.Bytes);
        IniStore store(Path());
        EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "False");
        // In the invalid UTF-8 and NUL cases, Current User sits under [Sounds], yet it must not
        // read back.
        EXPECT_EQ(store.Read("Sounds", "Current User"), std::nullopt);
        // An unclosed "[High Sco" or an empty "[]" must not be taken as the High Scores section.
        EXPECT_EQ(store.Read("High Scores", "Current User"), std::nullopt);

        // The next write replaces the damage with a clean file that keeps the good values.
        ASSERT_TRUE(store.Write("High Scores", "Current User", "Anne"));
        // A new store reads the rewritten file, so the good value must have been carried over from
        // the damaged one.
        const IniStore reopened(Path());
        EXPECT_EQ(reopened.Read("Sounds", "Play Sounds"), "False");
        EXPECT_EQ(reopened.Read("High Scores", "Current User"), "Anne");
    }
}

TEST_F(IniStoreTest, RandomBytesNeverStopTheStore) {
    // The fixed seed gives the same 64 KiB on every run, so a failure reproduces.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes;
    // Every seventh byte (i % 7 == 0) is replaced by one of the nine syntax characters, picked by
    // a random byte modulo 9. For example, a random 200 gives 200 % 9 = 2, which is '='.
    for (int i = 0; i < 65536; ++i) {
        // Sprinkle in the bytes the syntax cares about so the parser's paths are all visited.
        const char special[] = {'\n', '\r', '=', '[', ']', '"', '\\', '%', ';'};
        bytes += (i % 7 == 0) ? special[static_cast<std::size_t>(byte(random)) % sizeof(special)]
                              : static_cast<char>(byte(random));
    }
    WriteFile(bytes);
    IniStore store(Path());
    (void)store.Read("Sounds", "Play Sounds");
    // Writing over the random file must succeed, and the result must read back from a new store.
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "True"));
    EXPECT_EQ(IniStore(Path()).Read("Sounds", "Play Sounds"), "True");
}

// Compares the inode before and after a rewrite.
TEST_F(IniStoreTest, AWriteReplacesTheFileInOneStep) {
    IniStore store(Path());
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "True"));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &before), 0);

    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "False"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &after), 0);

    // A new file renamed over the old one: a crash mid-write leaves the old file whole.
    EXPECT_NE(before.st_ino, after.st_ino);
    // Hidden files are listed too, so a leftover temporary file from the write would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Quorvel.conf")});
}

// The writes of an exit: every section, a full high score table, and values that need quoting
// or escaping.
std::vector<std::array<std::string, 3>> ExitWrites() {
    // Four plain writes, then 50 high scores and two more entries, 56 writes in all. The
    // background path mixes quotes with " = ".
    std::vector<std::array<std::string, 3>> writes = {
        {"Sounds", "Play Sounds", "False"},
        {"Play Options", "Initial Balls", "7"},
        {"Play Options", "Aim with paddle", "True"},
        {"Game Options", "Background Image", "/home/zoë/Pictures/\"Sea\" = Sky.bmp"},
    };
    for (int i = 0; i < 50; ++i) {
        writes.push_back(
            {"High Scores", "High Score " + std::to_string(i),
             "Zoë " + std::to_string(i) + "*,12,1/2/2026," + std::to_string(9000 - i)});
    }
    // The blanks at both ends of this value make QSettings quote it, as the check on
    // perKeyThroughQt expects.
    writes.push_back({"High Scores", "Current User", " Zoë "});
    // An empty section writes a key at the top level, outside every section.
    writes.push_back({"", "No Section", "top level"});
    return writes;
}

// The same 56 writes go three ways onto copies of the hand-written file: through QSettings one key
// at a time, through IniStore one write at a time, and in one IniStore batch. All three must end
// up byte for byte equal.
TEST_F(IniStoreTest, ABatchReplacesTheFileOnceWithTheBytesOfSingleWrites) {
    const auto writes = ExitWrites();
    // Uses EXPECT rather than ASSERT because an ASSERT cannot sit in a lambda that returns a
    // value.
    auto statFile = [this] {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(Path()).constData(), &info), 0);
        return info.st_ino;
    };

    // How the file was written before batches: through QSettings, one key at a time.
    UseFileFor(0);
    WriteFile(kHandWritten);
    for (const auto& [section, key, value] : writes) {
        // A fresh QSettings for each key is synced at once, so each key is read back and the whole
        // file rewritten.
        QSettings settings(Path(), ConfSettingsFormat());
        settings.setValue(ConfEntryName(section, key), QString::fromStdString(value));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const QByteArray perKeyThroughQt = ReadFile();
    // The top-level key comes first, then a blank line, then the sections, beginning with [Extra].
    EXPECT_TRUE(perKeyThroughQt.startsWith("No Section=top level\n\n[Extra]\nUnknown=kept\n"));
    EXPECT_TRUE(
        perKeyThroughQt.contains("\nBackground Image=/home/zoë/Pictures/\"Sea\" = Sky.bmp\n"));
    // The blank-edged user name is written in quotes, while the background path with its inner
    // quotes and '=' is not.
    EXPECT_TRUE(perKeyThroughQt.contains(
        "\nCurrent User=\" Zoë \"\nHigh Score 0=Zoë 0*,12,1/2/2026,9000\n"));

    UseFileFor(1);
    WriteFile(kHandWritten);
    IniStore single(Path());
    for (const auto& [section, key, value] : writes) {
        ASSERT_TRUE(single.Write(section, key, value));
    }
    EXPECT_EQ(ReadFile(), perKeyThroughQt);

    UseFileFor(2);
    WriteFile(kHandWritten);
    const auto inodeBefore = statFile();
    IniStore batched(Path());
    // A second store on the same file shows what other readers see while the batch is open.
    const IniStore otherReader(Path());
    batched.BeginBatch();
    // At i == 4 the batch nests to depth two. The commit at i == 20 only closes the inner level,
    // so the writes are still held until the commit after the loop.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto& [section, key, value] = writes[i];
        // A nested batch, as when the high score table is saved inside the exit's batch.
        if (i == 4) {
            batched.BeginBatch();
        }
        ASSERT_TRUE(batched.Write(section, key, value));
        if (i == 20) {
            ASSERT_TRUE(batched.CommitBatch());
        }
    }
    // Nothing reaches the disk before the outermost commit, but the batch reads its own values.
    EXPECT_EQ(ReadFile(), QByteArray(kHandWritten));
    EXPECT_EQ(statFile(), inodeBefore);
    EXPECT_EQ(batched.Read("High Scores", "Current User"), " Zoë ");
    EXPECT_EQ(otherReader.Read("High Scores", "Current User"), "Anne Dupré");
    // The outermost commit replaces the file once, with a new inode, and other stores then see the
    // new values.
    ASSERT_TRUE(batched.CommitBatch());
    EXPECT_NE(statFile(), inodeBefore);
    EXPECT_EQ(ReadFile(), perKeyThroughQt);
    EXPECT_EQ(otherReader.Read("High Scores", "Current User"), " Zoë ");
    // With no batch open, a commit reports false.
    EXPECT_FALSE(batched.CommitBatch()) << "a commit without a batch";
}

// Tries a single write and a batch at `path`, which cannot be written for `reason`: both fail,
// the store names the file and the system's reason, and a file that was there stays as it was.
void ExpectRefusedWrites(const QString& path, const std::string& reason) {
    QFile original(path);
    // A missing file counts as no bytes. The same rule applies at the end, so an unreadable file
    // compares as empty both times.
    const QByteArray before = original.open(QIODevice::ReadOnly) ? original.readAll() : "";
    IniStore store(path);
    // A fresh store has no failure recorded yet.
    EXPECT_FALSE(store.LastFailure());
    EXPECT_FALSE(store.Write("Sounds", "Play Sounds", "True"));
    ASSERT_TRUE(store.LastFailure());
    EXPECT_EQ(store.LastFailure()->Location, path.toStdString());
    // Reason is the system's own error text, as the callers' strings show.
    EXPECT_EQ(store.LastFailure()->Reason, reason);

    store.BeginBatch();
    // Inside a batch the write succeeds because nothing touches the disk yet. The failure comes at
    // the commit.
    EXPECT_TRUE(store.Write("Sounds", "Play Sounds", "True"));
    EXPECT_FALSE(store.CommitBatch());
    EXPECT_EQ(store.LastFailure()->Reason, reason);
    QFile after(path);
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : "", before);
}

TEST_F(IniStoreTest, AFolderInTheWayNamesTheFileAndTheReason) {
    WriteFile("[Sounds]\nPlay Sounds=False\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    {
        SCOPED_TRACE("a folder in the file's place");
        // The store's path is itself a directory, so the system answers "Is a directory".
        ExpectRefusedWrites(dir.filePath(QStringLiteral("folder")), "Is a directory");
    }
    {
        SCOPED_TRACE("a path below a file");
        // A regular file is used as a folder, so the system answers "Not a directory".
        ExpectRefusedWrites(Path() + QStringLiteral("/Quorvel.conf"), "Not a directory");
    }
    // An empty section with an empty key must be refused.
    EXPECT_FALSE(IniStore(Path()).Write("", "", "no key"));
}

TEST_F(IniStoreTest, MissingPermissionsNameTheFileAndTheReason) {
    // The permission bits do not stop root, so these failures cannot be produced as root.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads and writes whatever the permissions say";
    }
    WriteFile("[Sounds]\nPlay Sounds=False\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    const QString inReadOnly = dir.filePath(QStringLiteral("readonly/Quorvel.conf"));
    const QString unreadable = dir.filePath(QStringLiteral("secret.conf"));
    ASSERT_TRUE(QFile::copy(Path(), inReadOnly));
    ASSERT_TRUE(QFile::copy(Path(), unreadable));
    const QByteArray folder = QFile::encodeName(dir.filePath(QStringLiteral("readonly")));
    // Mode 0555 lets the folder be read and listed but not given new entries, so the file cannot
    // be replaced there.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    // Mode 0 leaves the file unreadable, so its values could not be carried into a rewrite.
    ASSERT_EQ(::chmod(QFile::encodeName(unreadable).constData(), 0), 0);
    {
        SCOPED_TRACE("a read-only folder");
        ExpectRefusedWrites(inReadOnly, "Permission denied");
    }
    {
        // Rewriting a file that cannot be read would drop every value in it.
        SCOPED_TRACE("a file that cannot be read");
        ExpectRefusedWrites(unreadable, "Permission denied");
        // The bits are restored so the test can check that the refused writes left the contents
        // alone.
        ASSERT_EQ(::chmod(QFile::encodeName(unreadable).constData(), 0644), 0);
        QFile file(unreadable);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("[Sounds]\nPlay Sounds=False\n"));
    }
    ::chmod(folder.constData(), 0755);
}

TEST_F(IniStoreTest, AFolderLockHeldOnAndOnDelaysAWriteButDoesNotStopIt) {
    // Opens the temporary folder itself and holds an exclusive flock on it for the whole write.
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0); // as a hung second game would hold it
    IniStore store(Path());
    // The write must still succeed while the lock is held.
    EXPECT_TRUE(store.Write("Sounds", "Play Sounds", "False"));
    ::close(folder);
    // The lock is released before this read.
    EXPECT_EQ(IniStore(Path()).Read("Sounds", "Play Sounds"), "False");
}

// Runs `body` in a child process with a mount table of its own, in which a 64 KiB tmpfs is
// mounted on `folder`: the way to a full disk and a read-only file system that binds root too,
// without touching the machine's own mounts. Returns body's answer, or nothing with `whyNot`
// set when the system allows no private mounts.
std::optional<std::string> InPrivateTmpfs(const QString& folder,
                                          const std::function<std::string()>& body,
                                          std::string& whyNot) {
    // The pipe carries the child's answer to the parent. A leading 0x01 byte marks a setup failure
    // instead of body's answer.
    int fds[2];
    if (::pipe(fds) != 0) {
        whyNot = "no pipe";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Writes the text and ends the child with _exit(0), so it never returns into the test
        // runner or runs its exit handlers. The (void)! silences the unused-result warning on
        // write.
        const auto reply = [&](const std::string& text) {
            (void)!::write(fds[1], text.data(), text.size());
            ::_exit(0);
        };
        // Formats the failed step with errno's text, e.g. "\x01unshare: Operation not permitted".
        const auto fail = [&](const char* step) {
            reply(std::string("\x01") + step + ": " + std::strerror(errno));
        };
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // Root only needs a new mount namespace. Any other user first needs a user namespace of
        // its own to be allowed one.
        if (uid == 0 ? ::unshare(CLONE_NEWNS) != 0 : ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            fail("unshare");
        }
        if (uid != 0) {
            // Become root of the new user namespace, which may mount a tmpfs.
            const std::pair<const char*, std::string> maps[] = {
                {"/proc/self/setgroups", "deny"},
                {"/proc/self/uid_map", "0 " + std::to_string(uid) + " 1"},
                {"/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"}};
            // setgroups must be denied before an unprivileged process may write gid_map. The maps
            // turn the caller's uid, e.g. 1000 in "0 1000 1", into root inside the namespace.
            for (const auto& [file, text] : maps) {
                QFile map(QString::fromLatin1(file));
                if (!map.open(QIODevice::WriteOnly) || map.write(text.c_str()) < 0) {
                    fail(file);
                }
            }
        }
        // Makes every mount private, recursively, so the tmpfs mounted next does not spread to the
        // machine's mount namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            fail("private mounts");
        }
        // The 64 KiB size lets the full-disk case fill the file system in a few writes.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
            fail("mount tmpfs");
        }
        reply(body());
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[256];
    // EOF comes only once every write end is closed: the parent has already closed its own, and
    // the child's closes when it exits.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // None of the bodies given here start their answer with 0x01, so that byte marks a setup
    // failure.
    if (!answer.empty() && answer[0] == '\x01') {
        whyNot = answer.substr(1);
        return std::nullopt;
    }
    return answer;
}

TEST_F(IniStoreTest, AFullDiskAndAReadOnlyFileSystemAreReportedWithTheSystemsReason) {
    const QString folder = dir.filePath(QStringLiteral("mount"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mount")));
    const QString path = folder + QStringLiteral("/Quorvel.conf");
    const QByteArray old = "[Sounds]\nPlay Sounds=False\n";
    struct Case {
        const char* Name;
        // Called after the file is first written on the fresh tmpfs.
        std::function<bool()> Break; // turns the fresh file system into the failing one
        const char* Reason;
    };
    const Case cases[] = {
        {"full disk",
         [&] {
             QFile filler(folder + QStringLiteral("/filler"));
             // Unbuffered, so each 4 KiB block reaches the file system and the loop stops at the
             // first short write, when the space runs out.
             if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                 return false;
             }
             const QByteArray block(4096, 'x');
             while (filler.write(block) == block.size()) {
             }
             return true;
         },
         "No space left on device"},
        {"read-only file system",
         [&] {
             // Remounts the tmpfs read-only. Inside the private namespace this needs no rights on
             // the machine's mounts.
             return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                            MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string whyNot;
        const auto answer = InPrivateTmpfs(
            folder,
            [&]() -> std::string {
                IniStore store(path);
                // The first write creates the file with the same bytes as old, which the later
                // check compares against.
                if (!store.Write("Sounds", "Play Sounds", "False") || !c.Break()) {
                    return "could not prepare the file system";
                }
                // The exit's batch, with a high score table's worth of text.
                store.BeginBatch();
                for (int i = 0; i < 50; ++i) {
                    store.Write("High Scores", "High Score " + std::to_string(i),
                                "Anne,70,12/31/2026,999999");
                }
                // The batch must fail at its commit and leave a failure record behind.
                if (store.CommitBatch() || !store.LastFailure()) {
                    return "the batch was stored";
                }
                QFile file(path);
                const bool kept = file.open(QIODevice::ReadOnly) && file.readAll() == old;
                // Location, reason and whether the file kept its old bytes are packed into one
                // string for the parent.
                return store.LastFailure()->Location + "|" + store.LastFailure()->Reason +
                       (kept ? "|kept" : "|changed");
            },
            whyNot);
        if (!answer) {
            // GTEST_SKIP returns from the whole test, so the remaining cases are skipped too.
            GTEST_SKIP() << "no private mount on this system (" << whyNot << ")";
        }
        EXPECT_EQ(*answer, path.toStdString() + "|" + c.Reason + "|kept");
    }
}

TEST_F(IniStoreTest, TheUsersFileLivesInTheConfigFolder) {
    // Points the config folder at the temporary directory.
    ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path())));
    // The default-constructed store builds its path from that folder.
    IniStore store;
    EXPECT_EQ(store.FilePath(), dir.filePath(QStringLiteral("Quorvel/Quorvel.conf")));
    // Quorvel/ does not exist yet in the fresh directory, so this write must create it.
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "False"));
    EXPECT_EQ(IniStore(store.FilePath()).Read("Sounds", "Play Sounds"), "False");
}

} // namespace
} // namespace quorvel
