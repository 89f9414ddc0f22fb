// The settings file on disk: its syntax as players edit it, damage, atomic replacement and
// failures.
#include "settings/IniStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Text with NUL bytes in it, whole.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

class IniStoreTest : public ::testing::Test {
  protected:
    QString Path() const { return dir.filePath(fileName); }

    // Cases of one test use files of their own: Qt notices a changed file by its size and time.
    void UseFileFor(int testCase) { fileName = QStringLiteral("case%1.conf").arg(testCase); }

    void WriteFile(const QByteArray& bytes) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadFile() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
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
    for (const auto& [section, key, value] : expected) {
        EXPECT_EQ(store.Read(section, key), value) << section << "/" << key;
    }
}

TEST_F(IniStoreTest, HandWrittenFileReadsAsWrittenWithEitherLineEnding) {
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : "CRLF");
        UseFileFor(static_cast<int>(eol.size()));
        WriteFile(QByteArray(kHandWritten).replace("\n", eol));
        const IniStore store(Path());
        ExpectHandWrittenValues(store);
        EXPECT_EQ(store.Read("Play Options", "Ball Speed"), std::nullopt);
    }
}

TEST_F(IniStoreTest, RewritingTheFileKeepsWhatWasWrittenByHand) {
    WriteFile(kHandWritten);
    ASSERT_TRUE(IniStore(Path()).Write("Play Options", "Ball Speed", "8"));
    const IniStore reopened(Path());
    ExpectHandWrittenValues(reopened);
    EXPECT_EQ(reopened.Read("Play Options", "Ball Speed"), "8");
}

TEST_F(IniStoreTest, EachWriteLandsOnDiskAsPlainEditableText) {
    IniStore store(Path());
    ASSERT_TRUE(store.Write("High Scores", "High Score 0", "Marnoc, 1, 4/3/2009, 100"));
    ASSERT_TRUE(store.Write("High Scores", "Current User", "Zoë"));
    EXPECT_EQ(ReadFile(), QByteArray("[High Scores]\n"
                                     "Current User=Zoë\n"
                                     "High Score 0=Marnoc, 1, 4/3/2009, 100\n"));
}

TEST_F(IniStoreTest, ReadingNeverCreatesOrChangesTheFile) {
    const IniStore store(Path());
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), std::nullopt);
    EXPECT_FALSE(QFile::exists(Path()));

    WriteFile("[Sounds]\nPlay Sounds = True\n");
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "True");
    EXPECT_EQ(store.Read("Sounds", "Missing"), std::nullopt);
    EXPECT_EQ(ReadFile(), QByteArray("[Sounds]\nPlay Sounds = True\n"));
}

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
        UseFileFor(static_cast<int>(i));
        WriteFile(c.Bytes);
        IniStore store(Path());
        EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "False");
        EXPECT_EQ(store.Read("Sounds", "Current User"), std::nullopt);
        EXPECT_EQ(store.Read("High Scores", "Current User"), std::nullopt);

        // The next write replaces the damage with a clean file that keeps the good values.
        ASSERT_TRUE(store.Write("High Scores", "Current User", "Anne"));
        const IniStore reopened(Path());
        EXPECT_EQ(reopened.Read("Sounds", "Play Sounds"), "False");
        EXPECT_EQ(reopened.Read("High Scores", "Current User"), "Anne");
    }
}

TEST_F(IniStoreTest, RandomBytesNeverStopTheStore) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes;
    for (int i = 0; i < 65536; ++i) {
        // Sprinkle in the bytes the syntax cares about so the parser's paths are all visited.
        const char special[] = {'\n', '\r', '=', '[', ']', '"', '\\', '%', ';'};
        bytes += (i % 7 == 0) ? special[static_cast<std::size_t>(byte(random)) % sizeof(special)]
                              : static_cast<char>(byte(random));
    }
    WriteFile(bytes);
    IniStore store(Path());
    (void)store.Read("Sounds", "Play Sounds");
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "True"));
    EXPECT_EQ(IniStore(Path()).Read("Sounds", "Play Sounds"), "True");
}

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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Quorvel.conf")});
}

TEST_F(IniStoreTest, AnUnwritableLocationMakesWriteFail) {
    WriteFile("[Sounds]\nPlay Sounds=False\n");
    const QString underAFile = Path() + QStringLiteral("/Quorvel.conf");
    const QString aFolder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    for (const QString& path : {underAFile, aFolder}) {
        SCOPED_TRACE(path.toStdString());
        IniStore store(path);
        EXPECT_FALSE(store.Write("Sounds", "Play Sounds", "True"));
        EXPECT_EQ(store.Read("Sounds", "Play Sounds"), std::nullopt);
    }
    EXPECT_FALSE(IniStore(Path()).Write("", "", "no key"));
}

TEST_F(IniStoreTest, TheUsersFileLivesInTheConfigFolder) {
    ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path())));
    IniStore store;
    EXPECT_EQ(store.FilePath(), dir.filePath(QStringLiteral("Quorvel/Quorvel.conf")));
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "False"));
    EXPECT_EQ(IniStore(store.FilePath()).Read("Sounds", "Play Sounds"), "False");
}

} // namespace
} // namespace quorvel
