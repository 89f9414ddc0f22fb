// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Options.h"

#include "game/PlayOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace quorvel::sim {

namespace {

// The text in double quotes.
std::string Quoted(std::string_view text) {
    // For example, Quoted("abc") gives "abc" wrapped in double quotes.
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// The whole text must be one number in [low, high]. Empty text, a leading space or '+', trailing
// characters ("12x" stops at 'x') and values that overflow T are refused. from_chars takes no
// minus sign for unsigned T, so "-1" fails for the seed.
template <typename T> std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

// "Key=Value" for a play option, with a value the option can hold.
std::optional<std::string> CheckSetting(std::string_view text, SimOptions& options) {
    // Splits at the first '=', so the value itself may contain '='. For example, "A=b=c" gives key
    // "A" and value "b=c".
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return "--set needs Key=Value, got " + Quoted(text);
    const std::string_view key = text.substr(0, eq);
    const std::string_view value = text.substr(eq + 1);
    // Returns null for a key that is not a play option.
    const PlayOption* option = FindPlayOption(key);
    if (option == nullptr)
        return "unknown play option " + Quoted(key);
    // Flag options must parse as a flag and all others as an integer; range is checked separately
    // below.
    const bool valid =
        option->Flag != nullptr ? ParseFlag(value).has_value() : ParseInteger(value).has_value();
    if (!valid)
        return Quoted(value) + " is not a valid value for " + Quoted(key);
    // The game would report the value and play with the default, which would quietly run
    // something else than asked for.
    if (option->Integer != nullptr && !option->Playable.Holds(*ParseInteger(value)))
        return Quoted(key) + " takes a value from " + std::to_string(option->Playable.Lowest) +
               " to " + std::to_string(option->Playable.Highest) + ", got " + Quoted(value);
    // Kept in command-line order. A repeated key is stored twice, and the later value is written
    // after the earlier one.
    options.Settings.emplace_back(key, value);
    return std::nullopt;
}

} // namespace

std::string Usage() {
    return "usage: quorvel-sim [--seed N] [--ticks T] [--level L] [--demo | --keep-playing]\n"
           "                   [--invulnerable] [--set \"Key=Value\"]... [--check]\n"
           "                   [--record FILE]\n"
           "       quorvel-sim --replay FILE [--verify] [--summary] [--check]\n"
           "  --seed N        seed of the random source (default 1)\n"
           "  --ticks T       virtual time to run, in game ticks of 25 ms (default 10000)\n"
           "  --level L       starting level (default 1); after the 70 designed levels,\n"
           "                  and below 1, levels are generated\n"
           "  --demo          play demo games, one after another, instead of one game\n"
           "                  without input\n"
           "  --keep-playing  without input to the paddle, press Play whenever the game\n"
           "                  waits for it and start a new game after each game over;\n"
           "                  with --invulnerable this plays on past level 70\n"
           "  --invulnerable  switch the invulnerable menu mode on first\n"
           "  --set K=V       store a \"Play Options\" setting before start-up (repeatable)\n"
           "  --check         verify the game state after every timer firing; the first\n"
           "                  violation is printed on stderr and the exit code is 1\n"
           "  --record FILE   write the replay of the run to FILE\n"
           "  --replay FILE   run the game recorded in FILE (its seed, settings and input)\n"
           "  --verify        with --replay: exit 1 unless the score, level and lives match\n"
           "                  the recording at every mark and at its end; the first\n"
           "                  difference is printed\n"
           "  --summary       with --replay: print instead what a high score keeper needs:\n"
           "                  the recorded score, level and lives, when the game was\n"
           "                  recorded, the version, whether it used the default settings,\n"
           "                  whether it was finished, and whether it verifies\n"
           "An unreadable replay file is reported on stderr with exit code 2.\n"
           "Prints one line of JSON describing the end state.\n";
}

// Reads the arguments left to right, and the first problem ends parsing with Error set and Options
// empty. Scalar options given twice keep the last value. The cross-option rules are checked only
// after the loop, so the order of the options does not matter for them.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments result;
    SimOptions options;
    // Options is set only at the end, so every refused result leaves it empty.
    const auto refuse = [&result](std::string why) {
        result.Error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Accepts "--name=value" as well as "--name value", but only for arguments that begin with
        // "--". For example, "--set=A=B" splits at its first '=' into "--set" and "A=B".
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool takesValue = arg == "--seed" || arg == "--ticks" || arg == "--level" ||
                                arg == "--set" || arg == "--record" || arg == "--replay";
        // For example, "--demo=1" is refused, not silently ignored.
        if (!takesValue && inlineValue)
            return refuse(std::string(arg) + " takes no value");
        std::string_view value;
        // A separate value consumes the next argument even when it begins with "--". So "--record
        // --check" records into a file named "--check".
        if (takesValue) {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return refuse(std::string(arg) + " needs a value");
        }

        // Help returns at once, without Options, so arguments after it are never checked.
        if (arg == "--help" || arg == "-h") {
            result.Help = true;
            return result;
        } else if (arg == "--seed") {
            const auto seed = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed)
                return refuse("--seed needs a whole number from 0 to 2^64-1");
            options.Seed = *seed;
        } else if (arg == "--ticks") {
            // Zero ticks is accepted; the upper limit kMaxTicks keeps the time in milliseconds in
            // range.
            const auto ticks = ParseNumber<std::int64_t>(value, 0, kMaxTicks);
            if (!ticks)
                return refuse("--ticks needs a whole number from 0 to " +
                              std::to_string(kMaxTicks));
            options.Ticks = *ticks;
        } else if (arg == "--level") {
            // Any level the game takes: above 70, and below 1, are generated levels.
            const auto level =
                ParseNumber<std::int16_t>(value, std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max());
            if (!level)
                return refuse("--level needs a whole number from -32768 to 32767");
            options.Level = *level;
        } else if (arg == "--set") {
            // On success CheckSetting has already appended the pair to options.Settings.
            if (auto why = CheckSetting(value, options))
                return refuse(*why);
        } else if (arg == "--demo") {
            options.Demo = true;
        } else if (arg == "--keep-playing") {
            options.KeepPlaying = true;
        } else if (arg == "--invulnerable") {
            options.Invulnerable = true;
        } else if (arg == "--check") {
            options.Check = true;
        } else if (arg == "--record") {
            options.Record = std::string(value);
        } else if (arg == "--replay") {
            options.Replay = std::string(value);
        } else if (arg == "--verify") {
            options.Verify = true;
        } else if (arg == "--summary") {
            options.Summary = true;
        } else {
            // Reports args[i], the argument as it was typed, so "--foo=1" is quoted whole.
            return refuse("unknown argument " + Quoted(args[i]));
        }
    }
    if (options.Demo && options.KeepPlaying)
        return refuse("--demo and --keep-playing cannot be used together");
    // Verify and Summary only have meaning for a replay run.
    if (options.Verify && options.Replay.empty())
        return refuse("--verify needs --replay FILE");
    if (options.Summary && options.Replay.empty())
        return refuse("--summary needs --replay FILE");
    if (!options.Replay.empty() && !options.Record.empty())
        return refuse("--record and --replay cannot be used together");
    result.Options = std::move(options);
    return result;
}

} // namespace quorvel::sim
