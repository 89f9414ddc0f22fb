// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on the offscreen platform, without an audio device: which effect is loaded,
// kept and chosen to sound; and the module it is built into, opened by the window at the first
// effect. Real playback is checked end to end (tests/e2e/sound.sh).
#include "UiFixture.h"

#include "ui/DataFolder.h"
#include "ui/LazySound.h"
#include "ui/QtSound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::App;

// A private copy of the ten effects, which a test may take away again.
struct EffectFolder {
    // The folder and every copied effect are removed when the EffectFolder is destroyed, so a test
    // may delete or add files in it without touching the data folder.
    QTemporaryDir Dir;
    // Only the ".wav" names from DataFileNames, in that order; the first test requires exactly ten
    // of them.
    QStringList Names;
    EffectFolder() {
        for (const QString& name : DataFileNames())
            if (name.endsWith(QLatin1String(".wav"))) {
                Names << name;
                QFile::copy(QStringLiteral(QUORVEL_DATA_FOLDER "/") + name, Dir.filePath(name));
            }
    }
    QString Folder() const { return Dir.path() + QLatin1Char('/'); }
    // The player's PlaySoundEffect and Loaded take std::string paths, so each name is joined to
    // the folder and converted once here.
    std::string Path(const QString& name) const { return (Folder() + name).toStdString(); }
};

// Returns true once every effect in the folder has been loaded and reports Ready, polling for up
// to ten seconds; returns false if that time runs out.
bool AllLoaded(const QtSound& sound, const EffectFolder& effects) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        bool ready = true;
        for (const QString& name : effects.Names) {
            const QSoundEffect* e = sound.Loaded(effects.Path(name));
            // A name with no loaded effect yet counts as not ready, as does an effect still
            // loading or one that failed.
            ready = ready && e && e->status() == QSoundEffect::Ready;
        }
        if (ready)
            return true;
        // Events are processed in slices of at most 20 ms so the effects' status changes can
        // arrive between checks.
        App().processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

TEST(QtSound, TheFirstEffectLoadsTheFolderOnceAndLaterOnesPlayFromMemory) {
    App();
    EffectFolder effects;
    ASSERT_EQ(effects.Names.size(), 10);
    QtSound sound(effects.Names);
    // A single request here must be enough to start loading all ten, because AllLoaded waits for
    // each of them.
    sound.PlaySoundEffect(effects.Path(QStringLiteral("HitEdge.wav")));
    ASSERT_TRUE(AllLoaded(sound, effects));
    std::vector<const QSoundEffect*> first;
    for (const QString& name : effects.Names)
        first.push_back(sound.Loaded(effects.Path(name)));

    // With the files gone, an effect that still sounds cannot have been read again.
    for (const QString& name : effects.Names)
        ASSERT_TRUE(QFile::remove(effects.Dir.filePath(name)));
    for (int i = 0; i < effects.Names.size(); ++i) {
        sound.PlaySoundEffect(effects.Path(effects.Names[i]));
        // Voice must be the very object kept from the first load, so a reload would show up as a
        // different pointer.
        EXPECT_EQ(sound.Voice(), first[i]) << effects.Names[i].toStdString();
        EXPECT_EQ(sound.Loaded(effects.Path(effects.Names[i])), first[i]);
        EXPECT_EQ(first[i]->status(), QSoundEffect::Ready);
    }
}

TEST(QtSound, OneVoiceAndAnEffectOvertakenWhileLoadingNeverStarts) {
    App();
    EffectFolder effects;
    // It is declared before the player so it is destroyed after it; the connected lambdas hold a
    // reference to it.
    std::vector<std::string> started; // outlives the player, whose effects report to it
    QtSound sound(effects.Names);
    const auto play = [&](const char* name) {
        const std::string path = effects.Path(QString::fromLatin1(name));
        sound.PlaySoundEffect(path);
        // Loaded hands out a const pointer, but the test needs a mutable one to set a property and
        // connect to the effect.
        auto* effect = const_cast<QSoundEffect*>(sound.Loaded(path));
        // The "watched" property gives each effect only one connection, however often the same
        // name is played.
        if (effect && !effect->property("watched").toBool()) {
            effect->setProperty("watched", true);
            QObject::connect(effect, &QSoundEffect::playingChanged, [&started, effect, name] {
                if (effect->isPlaying())
                    started.emplace_back(name);
            });
        }
        return effect;
    };
    // Both asked for before either file has loaded: only the later one sounds.
    play("HitEdge.wav");
    QSoundEffect* applause = play("Applause.wav");
    ASSERT_TRUE(AllLoaded(sound, effects));
    // HitEdge was overtaken while loading, so it must never appear here, even after everything is
    // Ready.
    EXPECT_EQ(started, std::vector<std::string>{"Applause.wav"});

    play("Applause.wav");
    ASSERT_TRUE(applause->isPlaying());
    QSoundEffect* laser = play("Laser.wav");
    // Starting Laser stops Applause: the player keeps one voice at a time.
    EXPECT_FALSE(applause->isPlaying());
    EXPECT_TRUE(laser->isPlaying());
    EXPECT_EQ(sound.Voice(), laser);
}

TEST(QtSound, AMissingFileLoadsNothingAndLeavesTheVoiceAlone) {
    App();
    EffectFolder effects;
    QFile::remove(effects.Dir.filePath(QStringLiteral("Slide.wav")));
    QtSound sound(effects.Names);
    const std::string missing = effects.Path(QStringLiteral("Slide.wav"));
    sound.SetReportedMissing(missing);
    sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
    const QSoundEffect* laser = sound.Voice();
    ASSERT_NE(laser, nullptr);
    sound.PlaySoundEffect(missing);
    // No effect is kept for a file that is not there, and the previous voice is neither replaced
    // nor cleared.
    EXPECT_EQ(sound.Loaded(missing), nullptr);
    EXPECT_EQ(sound.Voice(), laser);
    // This name is not among the player's effect names, and it also leaves the voice as it was.
    sound.PlaySoundEffect(effects.Path(QStringLiteral("NotAnEffect.wav")));
    EXPECT_EQ(sound.Voice(), laser);
}

// Qt's warnings while it lives, in order.
class Warnings {
  public:
    // The shared list is cleared first, so each Warnings object sees only the warnings raised
    // while it lives.
    Warnings() {
        Said().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    Said() << text;
            });
    }
    ~Warnings() { qInstallMessageHandler(previous_); }
    // The handler is a captureless lambda, so it can become a plain function pointer; a
    // function-local static is how it reaches the list.
    static QStringList& Said() {
        static QStringList said;
        return said;
    }

  private:
    QtMessageHandler previous_ = nullptr;
};

TEST(SoundModule, TheProgramsFolderComesFirstThenTheInstalledFolder) {
    // Example: the relative folder "../lib/quorvel", taken from "/opt/q/games", gives
    // "/opt/q/lib/quorvel"; an empty second folder yields a single candidate.
    EXPECT_EQ(SoundModuleFiles(QStringLiteral("/opt/q/games"), QStringLiteral("../lib/quorvel")),
              (QStringList{QStringLiteral("/opt/q/games/quorvel-sound.so"),
                           QStringLiteral("/opt/q/lib/quorvel/quorvel-sound.so")}));
    EXPECT_EQ(SoundModuleFiles(QStringLiteral("/build/bin/"), QString()),
              QStringList{QStringLiteral("/build/bin/quorvel-sound.so")});
}

TEST(SoundModule, OpensWhenTheFirstEffectIsAskedFor) {
    App();
    // A folder without effects: nothing starts loading that the test would have to wait for.
    const QTemporaryDir empty;
    const Warnings warnings;
    LazySound sound({QStringLiteral("/nonexistent/quorvel-sound.so"),
                     QStringLiteral(QUORVEL_SOUND_MODULE_FILE)});
    const std::string missing = (empty.path() + QStringLiteral("/Laser.wav")).toStdString();
    sound.SetReportedMissing(missing);
    // Nothing is opened at construction: the back end is still absent until the first effect is
    // requested.
    EXPECT_EQ(sound.BackEnd(), nullptr);
    sound.PlaySoundEffect(missing);
    ASSERT_NE(sound.BackEnd(), nullptr);
    sound.PlaySoundEffect(missing);
    // The nonexistent first candidate is passed over silently when the second one opens.
    EXPECT_EQ(warnings.Said().filter(QStringLiteral("sound module")), QStringList());
}

TEST(SoundModule, AModuleThatCannotBeOpenedIsSaidOnceAndPlayGoesOnSilently) {
    App();
    EffectFolder effects;
    // A file with the module's name whose contents are plain text, so it exists but cannot be
    // opened as a library.
    QFile junk(effects.Dir.filePath(QStringLiteral("quorvel-sound.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    struct Case {
        const char* Name;
        QStringList Files;
        const char* Said;
    };
    const Case cases[] = {
        {"none found", {QStringLiteral("/nonexistent/quorvel-sound.so")}, "was not found"},
        {"not a library", {junk.fileName()}, "could not be opened"},
    };
    for (const Case& c : cases) {
        const Warnings warnings;
        LazySound sound(c.Files);
        // Three requests but exactly one warning: a failure is reported once, and later plays stay
        // silent.
        for (int i = 0; i < 3; ++i)
            sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
        EXPECT_EQ(sound.BackEnd(), nullptr) << c.Name;
        ASSERT_EQ(warnings.Said().size(), 1) << c.Name;
        EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String(c.Said))) << c.Name;
        EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String("without sound"))) << c.Name;
    }
}

} // namespace
} // namespace quorvel
