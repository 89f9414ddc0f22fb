// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles for the core's ports: they record what the rules asked for and answer
// from a script.
#pragma once

#include "game/Game.h"
#include "game/Levels.h"
#include "game/VirtualTimers.h"
#include "sim/MemoryStore.h"

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

// Chip kinds print as their numbers in test messages.
inline std::ostream& operator<<(std::ostream& out, ChipKind kind) {
    return out << static_cast<int>(kind);
}

} // namespace quorvel

namespace quorvel::test {

struct RecordingCanvas final : Canvas {
    struct Op {
        char Kind; // 'E'rase, 'A'nd, 'O'r, 'C'lear, 'P'resent
        SpriteId Sprite;
        int X, Y, W, H;
    };
    std::vector<Op> Ops;
    void Erase(int x, int y, int w, int h) override { Ops.push_back({'E', {}, x, y, w, h}); }
    void And(SpriteId s, int x, int y, int w, int h) override {
        Ops.push_back({'A', s, x, y, w, h});
    }
    void Or(SpriteId s, int x, int y, int w, int h) override {
        Ops.push_back({'O', s, x, y, w, h});
    }
    void Clear() override { Ops.push_back({'C', {}, 0, 0, 0, 0}); }
    void Present() override { Ops.push_back({'P', {}, 0, 0, 0, 0}); }
};

struct RecordingSound final : Sound {
    std::vector<std::string> Played;
    void PlaySoundEffect(std::string_view path) override { Played.emplace_back(path); }
};

struct ScriptedDialogs final : Dialogs {
    struct Message {
        MessageIcon Icon;
        std::string Text;
        MessageButtons Buttons;
    };
    std::vector<Message> Messages;
    std::deque<MessageAnswer> Answers; // Ok / Yes when empty
    std::vector<InfoKind> Infos;
    InfoAnswer InfoReply = InfoAnswer::Ok;

    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override {
        Messages.push_back({icon, text, buttons});
        if (Answers.empty())
            return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        const MessageAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    InfoAnswer ShowInfo(InfoKind kind) override {
        Infos.push_back(kind);
        return InfoReply;
    }
    int GameOvers = 0;
    std::vector<ContinueAnswer> ContinueReplies; // Yes when empty
    int ContinueQuestions = 0;
    void ShowGameOver() override { ++GameOvers; }
    ContinueAnswer AskContinue() override {
        ++ContinueQuestions;
        if (ContinueReplies.empty())
            return ContinueAnswer::Yes;
        const ContinueAnswer a = ContinueReplies.front();
        ContinueReplies.erase(ContinueReplies.begin());
        return a;
    }
    std::vector<std::string> NamesOffered;
    std::optional<std::string> NameReply; // nothing: the close box
    std::optional<std::string> AskPlayerName(const std::string& current) override {
        NamesOffered.push_back(current);
        return NameReply;
    }
    std::vector<std::int16_t> HighScoreListRanks; // NewHighScoreRank at each showing
    const GameState* Shown = nullptr;             // whose table the list shows
    // The settings and key mapping dialogs: what they were shown, and their answers.
    std::vector<std::pair<GameSettingsValues, bool>> SettingsShown; // values, OK enabled
    std::optional<GameSettingsAnswer> SettingsReply;
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues& current,
                                                      bool canApply) override {
        SettingsShown.emplace_back(current, canApply);
        return SettingsReply;
    }
    std::vector<KeyMappingValues> KeyMappingShown;
    std::optional<KeyMappingValues> KeyMappingReply;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) override {
        KeyMappingShown.push_back(current);
        return KeyMappingReply;
    }
    std::vector<std::string> AboutTexts; // info, then stats
    std::vector<std::string> RulesTexts;
    void ShowAbout(const std::string& info, const std::string& stats) override {
        AboutTexts = {info, stats};
        if (WhileModalShows)
            WhileModalShows();
    }
    void ShowRules(const std::string& text) override {
        RulesTexts.push_back(text);
        if (WhileModalShows)
            WhileModalShows();
    }
    std::vector<std::string> BackgroundFolders;
    std::string BackgroundReply; // empty: cancelled
    std::string ChooseBackgroundFile(const std::string& folder) override {
        BackgroundFolders.push_back(folder);
        return BackgroundReply;
    }
    std::vector<std::string> WebPages;
    void ShowWebPage(const std::string& address) override { WebPages.push_back(address); }
    std::function<void()> WhileModalShows;     // runs while About or Rules is "open"
    std::function<void()> WhileHighScoresShow; // runs while the list is "open"
    void ShowHighScores() override {
        HighScoreListRanks.push_back(Shown ? Shown->NewHighScoreRank : -1);
        if (WhileHighScoresShow)
            WhileHighScoresShow();
    }
};

// Draws from a fixed list, cycling; deterministic without any clock.
struct ListRandom final : Random {
    std::vector<double> Values{0.5};
    std::size_t Next_ = 0;
    double Next() override { return Values[Next_++ % Values.size()]; }
    // The next draws, from the first.
    void Script(std::vector<double> values) {
        Values = std::move(values);
        Next_ = 0;
    }
};

struct FixedClock final : Clock {
    DateTime Time{2026, 12, 16, 9, 30, 0};
    DateTime Now() const override { return Time; }
};

struct FakePictures final : Pictures {
    PictureLoad Answer;
    std::vector<std::string> Requested;
    PictureLoad LoadBackground(const std::string& path) override {
        Requested.push_back(path);
        return Answer;
    }
};

// A memory store that also keeps the order of writes and how they were grouped.
struct RecordingStore final : Store {
    MemoryStore Values;
    std::vector<std::string> Writes;  // "section/key=value"
    std::vector<std::size_t> Batches; // the number of writes in each outermost batch, in order
    int BatchDepth = 0;
    std::size_t BatchStart = 0;
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        return Values.Read(section, key);
    }
    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        Writes.push_back(section + "/" + key + "=" + value);
        return Values.Write(section, key, value);
    }
    void BeginBatch() override {
        if (BatchDepth++ == 0)
            BatchStart = Writes.size();
        Values.BeginBatch();
    }
    bool CommitBatch() override {
        if (--BatchDepth == 0)
            Batches.push_back(Writes.size() - BatchStart);
        return Values.CommitBatch();
    }
    std::optional<StoreFailure> LastFailure() const override { return Values.LastFailure(); }
    void Set(const std::string& section, const std::string& key, const std::string& value) {
        Values.Write(section, key, value);
    }
};

// A game wired to test doubles, with the program folder "/opt/quorvel".
struct GameFixture {
    VirtualTimers Timers;
    RecordingCanvas Canvas;
    RecordingSound Sound;
    ScriptedDialogs Dialogs;
    RecordingStore Store;
    ListRandom Random;
    FixedClock Clock;
    FakePictures Pictures;
    Game G{GamePorts{Timers, Canvas, Sound, Dialogs, Store, Random, Clock, Pictures},
           "/opt/quorvel"};

    GameFixture() {
        Timers.SetHandler([this](TimerId id) { G.OnTimer(id); });
        Dialogs.Shown = &G.State;
    }

    // An empty field but for the given cells, each holding a brick of `hits`.
    void OnlyBricks(std::initializer_list<int> cells, int hits = 1) {
        GameState& s = G.State;
        AlignBricks(s);
        for (int j : cells) {
            s.Brick[j].Visible = true;
            s.Brick[j].Picture = PictureForHits(hits);
            s.BrickHitsLeft[j] = static_cast<std::int16_t>(hits);
        }
        s.BricksRemaining = static_cast<std::int16_t>(cells.size());
    }
    // Sounds played since the last call, by file name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const std::string& path : Sound.Played)
            names.push_back(path.substr(path.rfind('/') + 1));
        Sound.Played.clear();
        return names;
    }
};

} // namespace quorvel::test
