// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTexts.h"

#include "game/Product.h"

#include <chrono>
#include <initializer_list>
#include <tuple>

namespace quorvel {

namespace {

std::string ProductName() {
    return std::string(kProductName);
}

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
    const year_month_day date{year{at.Year}, month{static_cast<unsigned>(at.Month)},
                              day{static_cast<unsigned>(at.Day)}};
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    return days * 24 * 60 + std::int64_t{at.Hour} * 60 + at.Minute;
}

bool IsBefore(const DateTime& a, const DateTime& b) {
    return std::tie(a.Year, a.Month, a.Day, a.Hour, a.Minute, a.Second) <
           std::tie(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second);
}

} // namespace

std::string AboutInfoText(std::string_view version) {
    return "\n" + ProductName() + " version " + std::string(version) + " is made by the " +
           ProductName() +
           " team as a free game for the Linux desktop. Questions, comments, error reports and "
           "suggestions are welcome through the project's issue tracker.\n\n";
}

std::int64_t RunningMinutes(const DateTime& start, const DateTime& now) {
    if (IsBefore(now, start))
        return 0;
    return MinuteNumber(now) - MinuteNumber(start);
}

std::string AboutStatsText(std::int64_t minutes) {
    return "This session has lasted " + std::to_string(minutes) + " minutes." +
           "Thanks for playing!";
}

std::string RulesText(const GameState& state) {
    const std::string name = ProductName();
    const std::string brick = std::to_string(state.BrickPoints);
    const std::string bonus = std::to_string(state.BonusPoints);
    const std::string laser = std::to_string(state.LaserPoints);

    std::string text = "\n*** WELCOME TO " + ProductNameInCapitals() + " RULES ***";
    for (const std::string& block : std::initializer_list<std::string>{
             "The object of " + name +
                 " is to accumulate points. You earn points by destroying bricks and by catching "
                 "bonus chips. A brick is destroyed when you hit it with a ball or shoot it with "
                 "laser fire.",
             "There are three types of bricks: pink bricks fall after one collision with a ball "
             "or a laser, red bricks after two collisions and maroon bricks after three.",
             "If your ball hits the paddle more than 10 times, the bricks will fall a short "
             "distance with every subsequent paddle collision. This is reset at the end of a "
             "level or when you lose the ball.",
             "Some bricks contain bonus chips. Hitting such a brick releases its bonus chip, which "
             "falls toward your paddle with a label telling what it holds. Catch it with your "
             "paddle and its contents are yours.",
             "Not all bonus chips are desirable. Some are only there to distract you and some "
             "change the way the ball moves, but every chip you catch earns you points, which "
             "leads us to how " +
                 name + " scores points.",
             "*** Scoring ***",
             "Every time the ball collides with a brick you earn " + brick +
                 " points. Every time you catch a falling bonus with your paddle you are awarded " +
                 bonus + " points. Finally, when you hit a brick with a laser you are awarded " +
                 laser + " points.",
             "If you catch a bonus chip labeled 'Fast', 'Reverse' or 'Narrow Paddle', all point "
             "values are doubled. Doubled scoring lasts until a new level starts, you leave "
             "'Reverse' mode, the paddle widens or the ball slows, and it stays in effect as long "
             "as any one of the three modes is on.",
             "*** Bonus Chips ***",
             "You will see the following bonus chips as you play " + name + ":",
             "+1 Life: You get one more life.",
             "+2 Paddle Hits: You get two more paddle collisions before the bricks start to drop.",
             "-5 Paddle Hits: You get five fewer paddle collisions before the bricks start to "
             "drop.",
             "+10 Laser Shots: You get ten more lasers. Try to save them for the harder levels "
             "later in the game.",
             "15 Sec Invulnerability: For 15 seconds your balls bounce off all four sides of the "
             "field, even when a new level starts in the meantime.",
             "Darkness: The playing field goes black for one second.",
             "Drop Bricks: The bricks drop a notch, but never lower than about three quarters of "
             "the way down the field.",
             "Fast: The ball speeds up, and all points are doubled.",
             "Multiple Balls: The ball clones itself several times, and every ball scores points.",
             "Mystery: You only find out what this chip holds when you catch it.",
             "Narrow Paddle: Your paddle becomes narrower until you catch a Wide Paddle chip, lose "
             "the ball or reach the next level. All points are doubled meanwhile.",
             "Reverse: The paddle controls are reversed until you catch any other chip, lose the "
             "ball or reach the next level. All points are doubled meanwhile.",
             "Raise Bricks: The bricks rise a notch, but never above the top of the field. Two "
             "raises make up for one drop.",
             "Slow: The ball slows down for a short while and then speeds up again.",
             "Super Ball: Every brick falls at its first collision and scores the full points of "
             "all its hits, and the ball turns red. It ends after 20 seconds, when you lose the "
             "ball or at the end of the level.",
             "Wide Paddle: Your paddle becomes wider.",
             "Wrap Paddle: Your paddle wraps around from one side of the field to the other.",
             "There are three stackable bonus chips; '+10 Laser Shots', '+2 Paddle Hits' and '+1 "
             "Life' add up without limit. The other chips do not: a second Super Ball chip does "
             "not extend the 20 seconds, and a second Wide Paddle chip does not make the paddle "
             "any wider.",
             "*** Aiming the Ball ***",
             "You can aim the ball using the keyboard or the paddle. Keyboard aiming is the "
             "default; to switch methods, open the 'Key Mapping' dialog from the 'Options' menu.",
             "To use the aiming keys, press and release an aiming key before the ball reaches the "
             "paddle. The collision that follows an 'up' aim is always a 'Random' aim.",
             "To aim using the paddle, let the ball meet the paddle where you want it to go: the "
             "nearer the centre, the straighter up it goes, and the nearer an end, the further it "
             "goes toward that side. Because paddle aiming is more accurate, every other "
             "collision is a 'Random' aim.",
             "If you use the 'Random' aiming key, not only is the direction of the ball "
             "unpredictable but so is the ball's speed.",
             "*** Ball Speed ***",
             "By default, the speed of the ball will gradually increase during each level. "
             "Random aims change the speed too, so with paddle aiming the speed changes at every "
             "other collision.",
             "If the ball speed increases as a result of a random aiming, your points are not "
             "doubled. On the other hand, a random slow-down while you are in 'Fast' mode keeps "
             "your points doubled, which you can use to your advantage.",
             "Because the ball speed changes with random aiming, you can use a random aim to try "
             "to bring down a ball speed that has become hard to handle.",
             "Questions? Please see the 'About' dialog for support and other contact "
             "information. I hope you enjoy the game! Good luck!",
             "- Marnoc",
         }) {
        text += "\n\n" + block;
    }
    return text;
}

} // namespace quorvel
