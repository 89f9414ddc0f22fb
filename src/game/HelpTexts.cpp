// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTexts.h"

#include "game/Product.h"
#include "game/Translate.h"

#include <chrono>
#include <initializer_list>
#include <tuple>

namespace quorvel {

namespace {

// Returns the product name as an owned string, so callers can join it to other text or change
// their own copy.
std::string ProductName() {
    return std::string(kProductName);
}

// Capitalises ASCII letters only. Digits, punctuation and any non-ASCII bytes pass through
// unchanged, so "abc1" becomes "ABC1".
std::string ProductNameInCapitals() {
    std::string name = ProductName();
    for (char& c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

// Whole minutes from the calendar's origin to the minute that `at` lies in; seconds are left
// out so that the difference of two of them counts the minute boundaries passed.
std::int64_t MinuteNumber(const DateTime& at) {
    using namespace std::chrono;
    // Builds a calendar date from the record's fields. The month and day are cast to unsigned, as
    // the chrono types require.
    const year_month_day date{year{at.Year}, month{static_cast<unsigned>(at.Month)},
                              day{static_cast<unsigned>(at.Day)}};
    // sys_days counts whole days from the system clock's epoch. Subtracting two of these values
    // gives the number of calendar days between the two dates.
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // Adds the hour and minute to the day count. For example, 10:00:59 and 10:01:00 on the same
    // day become days*1440+600 and days*1440+601. Their difference is 1, even though only one
    // second passed.
    return days * 24 * 60 + std::int64_t{at.Hour} * 60 + at.Minute;
}

// The tuples compare field by field from year down to second, so the first field that differs
// decides. Unlike MinuteNumber, seconds count here, so a time one second earlier on the same
// minute is still "before".
bool IsBefore(const DateTime& a, const DateTime& b) {
    return std::tie(a.Year, a.Month, a.Day, a.Hour, a.Minute, a.Second) <
           std::tie(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second);
}

} // namespace

// Fill gets the product name for %1 and the version for %2. %1 appears twice in the sentence, and
// both places take the name. The text is framed by a leading newline and a trailing blank line.
std::string AboutInfoText(std::string_view version) {
    const std::string name = ProductName();
    return "\n" +
           Fill(Tr("About", "%1 version %2 is made by the %1 team as a free game for the Linux "
                            "desktop. Questions, comments, error reports and suggestions are "
                            "welcome through the project's issue tracker."),
                {name, version}) +
           "\n\n";
}

// Returns the whole-minute boundaries between the two times, never a negative count.
std::int64_t RunningMinutes(const DateTime& start, const DateTime& now) {
    // If the clock reads earlier than the session start, the result is 0. This check compares
    // seconds as well, so a `now` even one second before `start` gives 0.
    if (IsBefore(now, start))
        return 0;
    // Both times are reduced to minute numbers before subtracting. A session from 10:00:59 to
    // 10:01:00 therefore reports 1, and one from 10:00:00 to 10:00:59 reports 0.
    return MinuteNumber(now) - MinuteNumber(start);
}

// The minute count is inserted as a plain decimal number through std::to_string.
std::string AboutStatsText(std::int64_t minutes) {
    return Fill(Tr("About", "This session has lasted %1 minutes.Thanks for playing!"),
                {std::to_string(minutes)});
}

// The point values are read from `state` each time this is called. The text therefore shows
// whatever constants the game holds at that moment.
std::string RulesText(const GameState& state) {
    const std::string name = ProductName();
    const std::string brick = std::to_string(state.BrickPoints);
    const std::string bonus = std::to_string(state.BonusPoints);
    const std::string laser = std::to_string(state.LaserPoints);

    // The text opens with a newline and then the heading, which uses the product name in capitals.
    std::string text =
        "\n" + Fill(Tr("Rules", "*** WELCOME TO %1 RULES ***"), {ProductNameInCapitals()});
    // Each string in the list is one paragraph. Every Tr and Fill call in the list runs before the
    // loop starts. The paragraphs are appended in the order listed.
    for (
        const std::string& block : std::initializer_list<std::string>{
            Fill(Tr("Rules", "The object of %1 is to accumulate points. You earn points by "
                             "destroying bricks and by catching bonus chips. A brick is destroyed "
                             "when you hit it with a ball or shoot it with laser fire."),
                 {name}),
            Tr("Rules", "There are three types of bricks: pink bricks fall after one collision "
                        "with a ball or a laser, red bricks after two collisions and maroon "
                        "bricks after three."),
            Tr("Rules", "If your ball hits the paddle more than 10 times, the bricks will fall a "
                        "short distance with every subsequent paddle collision. This is reset at "
                        "the end of a level or when you lose the ball."),
            Tr("Rules", "Some bricks contain bonus chips. Hitting such a brick releases its bonus "
                        "chip, which falls toward your paddle with a label telling what it holds. "
                        "Catch it with your paddle and its contents are yours."),
            Fill(Tr("Rules", "Not all bonus chips are desirable. Some are only there to distract "
                             "you and some change the way the ball moves, but every chip you "
                             "catch earns you points, which leads us to how %1 scores points."),
                 {name}),
            Tr("Rules", "*** Scoring ***"),
            Fill(Tr("Rules", "Every time the ball collides with a brick you earn %1 points. Every "
                             "time you catch a falling bonus with your paddle you are awarded %2 "
                             "points. Finally, when you hit a brick with a laser you are awarded "
                             "%3 points."),
                 {brick, bonus, laser}),
            Tr("Rules", "If you catch a bonus chip labeled 'Fast', 'Reverse' or 'Narrow Paddle', "
                        "all point values are doubled. Doubled scoring lasts until a new level "
                        "starts, you leave 'Reverse' mode, the paddle widens or the ball slows, "
                        "and it stays in effect as long as any one of the three modes is on."),
            Tr("Rules", "*** Bonus Chips ***"),
            Fill(Tr("Rules", "You will see the following bonus chips as you play %1:"), {name}),
            Tr("Rules", "+1 Life: You get one more life."),
            Tr("Rules", "+2 Paddle Hits: You get two more paddle collisions before the bricks "
                        "start to drop."),
            Tr("Rules",
               "-5 Paddle Hits: You get five fewer paddle collisions before the bricks start to "
               "drop."),
            Tr("Rules",
               "+10 Laser Shots: You get ten more lasers. Try to save them for the harder levels "
               "later in the game."),
            Tr("Rules",
               "15 Sec Invulnerability: For 15 seconds your balls bounce off all four sides of the "
               "field, even when a new level starts in the meantime."),
            Tr("Rules", "Darkness: The playing field goes black for one second."),
            Tr("Rules",
               "Drop Bricks: The bricks drop a notch, but never lower than about three quarters of "
               "the way down the field."),
            Tr("Rules", "Fast: The ball speeds up, and all points are doubled."),
            Tr("Rules", "Multiple Balls: The ball clones itself several times, and every ball "
                        "scores points."),
            Tr("Rules", "Mystery: You only find out what this chip holds when you catch it."),
            Tr("Rules", "Narrow Paddle: Your paddle becomes narrower until you catch a Wide Paddle "
                        "chip, lose "
                        "the ball or reach the next level. All points are doubled meanwhile."),
            Tr("Rules",
               "Reverse: The paddle controls are reversed until you catch any other chip, lose the "
               "ball or reach the next level. All points are doubled meanwhile."),
            Tr("Rules",
               "Raise Bricks: The bricks rise a notch, but never above the top of the field. Two "
               "raises make up for one drop."),
            Tr("Rules", "Slow: The ball slows down for a short while and then speeds up again."),
            Tr("Rules",
               "Super Ball: Every brick falls at its first collision and scores the full points of "
               "all its hits, and the ball turns red. It ends after 20 seconds, when you lose the "
               "ball or at the end of the level."),
            Tr("Rules", "Wide Paddle: Your paddle becomes wider."),
            Tr("Rules",
               "Wrap Paddle: Your paddle wraps around from one side of the field to the other."),
            Tr("Rules",
               "There are three stackable bonus chips; '+10 Laser Shots', '+2 Paddle Hits' and '+1 "
               "Life' add up without limit. The other chips do not: a second Super Ball chip does "
               "not extend the 20 seconds, and a second Wide Paddle chip does not make the paddle "
               "any wider."),
            Tr("Rules", "*** Aiming the Ball ***"),
            Tr("Rules",
               "You can aim the ball using the keyboard or the paddle. Keyboard aiming is the "
               "default; to switch methods, open the 'Key Mapping' dialog from the 'Options' "
               "menu."),
            Tr("Rules", "To use the aiming keys, press and release an aiming key before the ball "
                        "reaches the "
                        "paddle. The collision that follows an 'up' aim is always a 'Random' aim."),
            Tr("Rules",
               "To aim using the paddle, let the ball meet the paddle where you want it to go: the "
               "nearer the centre, the straighter up it goes, and the nearer an end, the further "
               "it "
               "goes toward that side. Because paddle aiming is more accurate, every other "
               "collision is a 'Random' aim."),
            Tr("Rules", "If you use the 'Random' aiming key, not only is the direction of the ball "
                        "unpredictable but so is the ball's speed."),
            Tr("Rules", "*** Ball Speed ***"),
            Tr("Rules",
               "By default, the speed of the ball will gradually increase during each level. "
               "Random aims change the speed too, so with paddle aiming the speed changes at every "
               "other collision."),
            Tr("Rules",
               "If the ball speed increases as a result of a random aiming, your points are not "
               "doubled. On the other hand, a random slow-down while you are in 'Fast' mode keeps "
               "your points doubled, which you can use to your advantage."),
            Tr("Rules",
               "Because the ball speed changes with random aiming, you can use a random aim to try "
               "to bring down a ball speed that has become hard to handle."),
            Tr("Rules", "Questions? Please see the 'About' dialog for support and other contact "
                        "information. I hope you enjoy the game! Good luck!"),
            "- Marnoc",
        }) {
        // Each paragraph follows a blank line, which separates it from the heading or from the
        // paragraph before it.
        text += "\n\n" + block;
    }
    // The result has no trailing newline after the last paragraph.
    return text;
}

} // namespace quorvel
