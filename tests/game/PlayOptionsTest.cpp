// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"
#include "game/Numbers.h"
#include "game/Text.h"
#include "tests/game/Fakes.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvel {
namespace {

// Flags decode case-insensitively from True or False and from any whole number, where zero is
// false and anything else true, after trimming surrounding blanks. Empty text, other words and
// fractions give no value. A digit string longer than any machine integer still decides by zero or
// not.
TEST(Settings, FlagsAndIntegersDecodeByTheirEncodings) {
    const std::vector<std::pair<std::string, std::optional<bool>>> flags{
        {"True", true},
        {"false", false},
        {"TRUE", true},
        {"0", false},
        {"-1", true},
        {"7", true},
        {" True ", true},
        {"", {}},
        {"yes", {}},
        {"1.5", {}},
        {"99999999999999999999999", true},
        {"000000000000000000000000", false}};
    for (const auto& [text, value] : flags)
        EXPECT_EQ(ParseFlag(text), value) << '"' << text << '"';

    // Integers decode as signed 16-bit decimal, from -32768 to 32767. The value 32768 is refused
    // rather than wrapped. A leading blank and a plus sign are accepted, while trailing letters,
    // hexadecimal and exponent forms are refused.
    const std::vector<std::pair<std::string, std::optional<std::int16_t>>> integers{
        {"10", 10}, {"-32768", -32768}, {"32767", 32767}, {"32768", {}}, {" 5", 5},
        {"+3", 3},  {"", {}},           {"4x", {}},       {"0x10", {}},  {"1e3", {}}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(ParseInteger(text), value) << '"' << text << '"';
}

// Reading an absent key returns the caller's default and leaves the store without that key, which
// the check on Values below proves. A later write wins over the default.
TEST(Settings, ReadReturnsStoredTextOrTheCallersDefaultWithoutCreatingKeys) {
    test::RecordingStore store;
    EXPECT_EQ(ReadSetting(store, "Play Options", "Ball Speed", "6"), "6");
    EXPECT_FALSE(store.Values.Read("Play Options", "Ball Speed"));
    WriteSetting(store, "Play Options", "Ball Speed", "9");
    EXPECT_EQ(ReadSetting(store, "Play Options", "Ball Speed", "6"), "9");
    EXPECT_EQ(ReadSetting(store, "Sounds", "Ball Speed", "6"), "6") << "sections stay apart";
}

// Builds the all-defaults state through the table's member pointers. Each option has exactly one
// of Integer or Flag, so one branch applies, and dereferencing the parse result relies on every
// table default being readable.
TEST(Settings, DefaultSettingsRuleChecksEachGameSettingAndTheModes) {
    GameState base;
    for (const PlayOption& option : kPlayOptionTable) {
        if (option.Integer)
            base.*option.Integer = *ParseInteger(option.Default);
        else
            base.*option.Flag = *ParseFlag(option.Default);
    }
    // With demo mode off, a state holding every table default counts as default settings.
    EvaluateDefaultSettings(base, false);
    EXPECT_TRUE(base.DefaultSettingsInUse);

    // Each change alone makes the flag false; key, mouse and aiming options do not count.
    const std::vector<std::pair<const char*, std::function<void(GameState&)>>> changes{
        {"level", [](GameState& s) { s.InitialLevel = 2; }},
        {"ball speed", [](GameState& s) { s.BallSpeed = 7; }},
        {"bonus speed", [](GameState& s) { s.BonusSpeed = 3; }},
        {"balls", [](GameState& s) { s.InitialBalls = 4; }},
        {"lasers", [](GameState& s) { s.InitialLasers = 0; }},
        {"odds", [](GameState& s) { s.BonusOdds = 0; }},
        {"drop", [](GameState& s) { s.PaddleHitsBeforeDrop = 0; }},
        {"invulnerable", [](GameState& s) { s.InvulnerableMode = true; }},
        {"accelerate", [](GameState& s) { s.AccelerateBall = false; }}};
    // Each change is applied to its own copy of the default state, so exactly one setting differs
    // when the rule is evaluated.
    for (const auto& [name, change] : changes) {
        GameState s = base;
        change(s);
        EvaluateDefaultSettings(s, false);
        EXPECT_FALSE(s.DefaultSettingsInUse) << name;
    }
    // Demo mode alone clears the flag, even with every setting at its default.
    GameState demo = base;
    EvaluateDefaultSettings(demo, true);
    EXPECT_FALSE(demo.DefaultSettingsInUse);

    // Keys, mouse control, aiming with the paddle and paddle speed are all changed here, yet the
    // flag stays true, because the rule ignores them.
    GameState keys = base;
    keys.LeftPaddleKey = 90;
    keys.MouseControl = false;
    keys.AimWithPaddle = true;
    keys.PaddleSpeed = 20;
    EvaluateDefaultSettings(keys, false);
    EXPECT_TRUE(keys.DefaultSettingsInUse);
}

// One write is made per table entry, 19 in all, in table order. Integers are written in decimal
// and flags as True or False. Fields not set here are written with the GameState defaults, as the
// 0 at index 8 shows.
TEST(Settings, PlayOptionsAreWrittenInTheirOrderAndEncodings) {
    GameState s;
    s.InitialBalls = 20;
    s.BonusOdds = -3;
    s.MouseControl = true;
    test::RecordingStore store;
    SavePlayOptions(s, store);
    ASSERT_EQ(store.Writes.size(), 19u);
    EXPECT_EQ(store.Writes[0], "Play Options/Initial Balls=20");
    EXPECT_EQ(store.Writes[2], "Play Options/Bonus Odds=-3");
    EXPECT_EQ(store.Writes[8], "Play Options/Paddle Collisions Before Drop=0");
    EXPECT_EQ(store.Writes[15], "Play Options/Control Paddle with Mouse=True");
    EXPECT_EQ(store.Writes[18], "Play Options/Aim with paddle=False");
}

// Every key the game stores is listed once, the play options first and in their order, and each
// informational dialog has its own show flag.
TEST(Settings, TheTableListsEveryStoredKeyOnce) {
    // emplace returns false for a section and key pair already seen, so a duplicate fails with its
    // key named.
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const Setting& setting : kSettings)
        EXPECT_TRUE(keys.emplace(setting.Section, setting.Key).second) << setting.Key;
    ASSERT_EQ(kPlayOptionTable.size(), 19u);
    for (const PlayOption& option : kPlayOptionTable) {
        EXPECT_EQ(option.Section, "Play Options") << option.Key;
        // The two comparisons are combined with != as an exclusive-or: exactly one of the member
        // pointers may be set.
        EXPECT_TRUE((option.Integer != nullptr) != (option.Flag != nullptr)) << option.Key;
    }
    EXPECT_EQ(kPlayOptionTable.front().Key, "Initial Balls");
    EXPECT_EQ(kPlayOptionTable.back().Key, "Aim with paddle");
    // The window keys resolve to the window section rather than to Game Options.
    for (const std::string_view windowKey : {"Zoom", "Pause When Inactive"})
        EXPECT_EQ(FindSetting(windowKey)->Section, kWindowSection) << windowKey;
    const std::vector<std::pair<InfoKind, std::string_view>> flags{
        {InfoKind::FirstPlay, "Show Play Info"},
        {InfoKind::Options, "Show Option Info"},
        {InfoKind::KeyMapping, "Show Key Mapping Info"},
        {InfoKind::Background, "Show Background Info"},
        {InfoKind::NonDefaultSettings, "Show Non Default Info"},
        {InfoKind::Scoring, "Show Scoring Info"}};
    // Each info dialog kind maps to its own show-flag key, and every one of those keys lives in
    // Game Options.
    for (const auto& [kind, key] : flags) {
        EXPECT_EQ(ShowFlagKey(kind), key);
        EXPECT_EQ(FindSetting(key)->Section, "Game Options");
    }
    const std::vector<std::pair<std::string_view, std::string_view>> defaults{
        {"Play Sounds", "True"},
        {"Current Hint", "1"},
        {"Current User", "Unnamed Player"},
        {"Current Hometown", "Your hometown"},
        {"Current State", "None"},
        {"Current Country", "Your country"},
        {"High Score ", "Marnoc, 1, 4/3/2009, 100"},
        {"Background Image", ""},
        {"Paddle Speed", "9"}};
    // SettingDefault gives each key's stored default, which may be empty text, as for the
    // background image.
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(SettingDefault(key), value) << key;
    // The high-score key keeps its trailing space in lookups and carries a Count of 50.
    EXPECT_EQ(FindSetting("High Score ")->Count, 50);
    // FindPlayOption finds only play options, so a key listed in kSettings but not in the
    // play-options table gives null.
    EXPECT_EQ(FindPlayOption("Current User"), nullptr) << "not a play option";
}

// The dialogs' values are copied out of the game state and back through the table: every field
// of both, and nothing else.
TEST(Settings, DialogValuesCopyThroughTheTable) {
    // Every integer gets a distinct value from 100 upward and every flag is set true. A field
    // copied into the wrong slot, or one dropped and left at its default, then shows as a
    // mismatch.
    GameState s;
    std::int16_t next = 100;
    for (const PlayOption& option : kPlayOptionTable) {
        if (option.Integer)
            s.*option.Integer = next++;
        else
            s.*option.Flag = true;
    }
    // The expected values are written out by hand in the struct's field order, so a change to
    // GameSettingsOf's order fails here.
    const GameSettingsValues settings = GameSettingsOf(s);
    EXPECT_EQ(settings,
              (GameSettingsValues{s.InitialLevel, s.BallSpeed, s.BonusSpeed, s.InitialBalls,
                                  s.InitialLasers, s.BonusOdds, s.PaddleHitsBeforeDrop, true}));
    const KeyMappingValues keys = KeyMappingOf(s);
    EXPECT_EQ(keys, (KeyMappingValues{s.AimKeyUp, s.AimKeyLeft, s.AimKeyRight, s.FireLaserKey,
                                      s.AimKeyRandom, s.PaddleSpeed, s.LeftPaddleKey,
                                      s.RightPaddleKey, true, true, true}));
    // The copy starts as a default state, and both dialogs' values are written back into it.
    // Comparing every table field then proves that the two dialogs together carry all 19 options.
    GameState copy;
    CopyGameSettings(settings, copy);
    CopyKeyMapping(keys, copy);
    for (const PlayOption& option : kPlayOptionTable) {
        if (option.Integer)
            EXPECT_EQ(copy.*option.Integer, s.*option.Integer) << option.Key;
        else
            EXPECT_EQ(copy.*option.Flag, s.*option.Flag) << option.Key;
    }
}

// Trim strips spaces, tabs, carriage returns and newlines from both ends and keeps inner spaces.
// AsSentence adds a full stop only when one is missing, dropping trailing blanks first.
TEST(Text, TrimAndSentences) {
    EXPECT_EQ(Trim(" \t 12 \r\n"), "12");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("a b"), "a b");
    EXPECT_EQ(AsSentence("Unable to read image data"), "Unable to read image data.");
    EXPECT_EQ(AsSentence("the file is empty. "), "the file is empty.");
}

TEST(Numbers, RoundingFloorOddsAndGrouping) {
    const std::vector<std::pair<double, double>> rounding{
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {124.5, 124}, {52.5, 52}, {2.4, 2}};
    for (const auto& [in, out] : rounding)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
    // Round16 saturates at the 16-bit ends instead of wrapping. 459.5 goes up to 460 because 460
    // is even.
    EXPECT_EQ(Round16(40000.0), 32767);
    EXPECT_EQ(Round16(-40000.0), -32768);
    EXPECT_EQ(Round16(459.5), 460);
    // Int floors toward negative infinity, so -0.5 becomes -1 rather than 0.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(4.999), 4);
    // OneInN(n, r) is true when r is below 1/n. For n of 4, 0.2499 passes and 0.25 fails, and for
    // n of 1 every draw below 1 passes.
    EXPECT_TRUE(OneInN(4, 0.0));
    EXPECT_TRUE(OneInN(4, 0.2499));
    EXPECT_FALSE(OneInN(4, 0.25));
    EXPECT_TRUE(OneInN(1, 0.9999));
    // Commas are placed every three digits from the right, with the minus sign kept in front, up
    // to the largest 32-bit value.
    const std::vector<std::pair<std::int64_t, std::string>> grouped{{0, "0"},
                                                                    {999, "999"},
                                                                    {1000, "1,000"},
                                                                    {1230, "1,230"},
                                                                    {-1234567, "-1,234,567"},
                                                                    {2147483647, "2,147,483,647"}};
    for (const auto& [in, out] : grouped)
        EXPECT_EQ(FormatGrouped(in), out);
}

// The whole-number form of rounding a half, used where positions and sizes are whole, gives
// what the general rounding gives, for odd and even, positive and negative numbers, and at the
// ends of the 16-bit range doubled.
TEST(Numbers, HalfRoundedEvenMatchesRoundingHalves) {
    // Every integer in the range is checked against halving in floating point and rounding. For
    // example 5 gives 2.5 and then 2, 7 gives 3.5 and then 4, and -3 gives -1.5 and then -2.
    for (std::int64_t n = -70000; n <= 70000; ++n)
        ASSERT_EQ(static_cast<double>(HalfRoundedEven(n)), RoundHalfEven(n / 2.0)) << n;
}

} // namespace
} // namespace quorvel
