// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-frame-watch: the spacing of the frames one X window shows, seen from outside the
// program that draws it, so that any two programs are measured alike. It asks the X server's
// DAMAGE extension for every rectangle drawn into the window and takes the moments the server
// reports them as presents; rectangles that arrive within a few milliseconds of each other are
// one frame (a window may send a frame as several pieces). After the given seconds it prints the
// number of frames and the gaps between them: mean, standard deviation, 99th percentile and
// worst, in milliseconds, and how many gaps exceed 50 ms. With a tick length it also prints
// how far each gap lies from a whole number of ticks: a window that draws only when something
// moved skips frames by whole ticks, which is no unevenness, while a late tick shows here.
//
// Usage: quorvel-frame-watch WINDOW_ID SECONDS [--tick MS] [--gaps FILE]
//   WINDOW_ID  decimal or 0x hexadecimal, as xdotool or xwininfo print it
//   --tick     the program's tick length in milliseconds
//   --gaps     also write every gap, one per line
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Pieces of one frame come back to back; frames at 40 or 60 a second are 16 ms and more apart.
constexpr double kSameFrameMs = 4.0;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    std::size_t Frames = 0;
    double Mean = 0, Deviation = 0, P99 = 0, Worst = 0;
    std::size_t Over50 = 0;
    double OffTickDeviation = 0, OffTickWorst = 0; // with a tick length
};

Figures Summarise(const std::vector<Clock::time_point>& frames, double tick,
                  std::vector<double>& gaps) {
    Figures f;
    f.Frames = frames.size();
    for (std::size_t i = 1; i < frames.size(); ++i)
        gaps.push_back(Ms(frames[i] - frames[i - 1]));
    if (gaps.empty())
        return f;
    double sum = 0;
    for (double g : gaps)
        sum += g;
    f.Mean = sum / static_cast<double>(gaps.size());
    double squares = 0;
    for (double g : gaps)
        squares += (g - f.Mean) * (g - f.Mean);
    f.Deviation = std::sqrt(squares / static_cast<double>(gaps.size()));
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    f.P99 = sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    f.Worst = sorted.back();
    f.Over50 = static_cast<std::size_t>(
        std::count_if(sorted.begin(), sorted.end(), [](double g) { return g > 50.0; }));
    if (tick > 0) {
        double offSquares = 0;
        for (double g : gaps) {
            const double off = g - std::max(1.0, std::round(g / tick)) * tick;
            offSquares += off * off;
            f.OffTickWorst = std::max(f.OffTickWorst, std::abs(off));
        }
        f.OffTickDeviation = std::sqrt(offSquares / static_cast<double>(gaps.size()));
    }
    return f;
}

} // namespace

int main(int argc, char** argv) {
    double tick = 0;
    const char* gapsFile = nullptr;
    bool ok = argc >= 3;
    for (int i = 3; ok && i < argc; i += 2) {
        ok = i + 1 < argc;
        if (ok && std::strcmp(argv[i], "--tick") == 0)
            ok = (tick = std::strtod(argv[i + 1], nullptr)) > 0;
        else if (ok && std::strcmp(argv[i], "--gaps") == 0)
            gapsFile = argv[i + 1];
        else
            ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "usage: %s WINDOW_ID SECONDS [--tick MS] [--gaps FILE]\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const double seconds = std::strtod(argv[2], nullptr);
    if (window == 0 || !(seconds > 0)) {
        std::fprintf(stderr, "%s: a window id and a number of seconds, please\n", argv[0]);
        return 2;
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_void_cookie_t created =
        xcb_damage_create_checked(x, watch, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(x, created), &std::free}) {
        std::fprintf(stderr, "%s: cannot watch window 0x%x (X error %d)\n", argv[0], window,
                     error->error_code);
        return 1;
    }
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    std::vector<Clock::time_point> frames;
    frames.reserve(static_cast<std::size_t>(seconds * 200));
    Clock::time_point last{};
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        poll(&fd, 1, static_cast<int>(std::ceil(Ms(end - now))));
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const Clock::time_point at = Clock::now();
            if ((event->response_type & 0x7F) == damageNotify) {
                if (frames.empty() || Ms(at - last) > kSameFrameMs)
                    frames.push_back(at);
                last = at;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x)) {
            std::fprintf(stderr, "%s: the display went away\n", argv[0]);
            return 1;
        }
    }
    xcb_damage_destroy(x, watch);
    xcb_disconnect(x);

    std::vector<double> gaps;
    const Figures f = Summarise(frames, tick, gaps);
    if (gapsFile) {
        if (FILE* out = std::fopen(gapsFile, "w")) {
            for (double g : gaps)
                std::fprintf(out, "%.3f\n", g);
            std::fclose(out);
        }
    }
    std::printf("frames %zu mean %.2f sd %.2f p99 %.2f worst %.2f over50 %zu", f.Frames, f.Mean,
                f.Deviation, f.P99, f.Worst, f.Over50);
    if (tick > 0)
        std::printf(" offtick-sd %.2f offtick-worst %.2f", f.OffTickDeviation, f.OffTickWorst);
    std::printf("\n");
    return 0;
}
