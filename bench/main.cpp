// Prints the figures of speed and memory that docs/bench_and_soak.md explains. Given names, it measures only those
// groups.

#include "chat_bench.h"
#include "engine/base/heap.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_block.h"
#include "first_frame.h"
#include "idle_bench.h"
#include "shop_bench.h"
#include "window_bench.h"

#include <sys/resource.h>

namespace gleanwick {
namespace {

// Differs from the sparse shop in its items alone, 2000 against 500, which is the factor 4 of
// `growth_4x`.
constexpr ShopSize FullShop{.rooms = 6, .pieces = 150, .items = 2000, .customers = 30};
constexpr ShopSize SparseShop{.rooms = 6, .pieces = 150, .items = 500, .customers = 30};
constexpr ShopSize SmallShop{.rooms = 1, .pieces = 15, .items = 150, .customers = 5};

void Report(std::string_view name, double value) {
    // Rounds to two decimals, 16.6667 to 16.67. The flush below brings each figure out at once,
    // even if a later group fails.
    fmt::print("{} {}\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Start() {
    Report("first_frame_ms", TimeFirstFrames().Median());
}

void Frames() {
    const Samples full = ShopBench(FullShop).TimeFrames();
    Report("frame_cpu_median_ms", full.Median());
    // Of 3600 sorted frames this is the one at index 3563, with 36 after it.
    Report("frame_cpu_p99_ms", full.Quantile(0.99));
    // About 1 when the number of items hardly matters to a frame, about 4 when the cost grows in
    // step with it. The full shop's game is already gone when the sparse one starts.
    Report("growth_4x", full.Median() / ShopBench(SparseShop).TimeFrames().Median());
}

void Moves() {
    // One slow frame in any of the moves sets this figure.
    Report("furniture_drop_ms", ShopBench(FullShop).TimeFurnitureMoves().Worst());
}

void Saves() {
    ShopBench shop(FullShop);
    // Saving is timed first, on the shop as it was built, because timing the loads launches the
    // game anew.
    Report("save_ms", shop.TimeSaves().Median());
    Report("load_ms", shop.TimeLoads().Median());
}

void Drawing() {
    Report("software_frame_ms", ShopBench(SmallShop).TimeDrawnFrames().Median());
    Report("draw_calls", ShopBench(FullShop).MostDrawCalls());
    // Comes last so that the peak takes in both shops above. It is that of the process, so groups
    // run earlier count too.
    Report("peak_rss_mb", PeakMegabytes());
}

/// A chat line of about 500 bytes arriving, shaped, wrapped and drawn as a visitor's name plate would be.
double TimeLine(const std::string& piece) {
    std::string line;
    // Adds whole pieces, so no character is cut in two: the 12 bytes of "Lovely shop " fit 41
    // times and make 492. The piece must not be empty, or the loop would not end.
    while (line.size() + piece.size() <= 500)
        line += piece;
    Samples samples;
    for (int i = 0; i < 200; ++i) {
        // Block and list are made anew in each round, so that no round finds the layout of the one
        // before in them.
        samples.TimeCpu([&] {
            TextBlock block;
            block.EditSource().text = line;
            block.EditSource().isLiteral = true;
            block.Arrange(20, 300, 3);
            DrawList list;
            list.Reset({1920, 1080}, {});
            block.Draw(list, {{}, {300, 100}}, {.outlineWidth = 2});
        });
    }
    return samples.Median();
}

void Texts() {
    // Not passed on, but it has to outlive the three measurements below. Its size is that of the
    // list they draw to.
    const Engine engine({.headless = true, .windowSize = Vec2i{1920, 1080}, .seed = 1});
    const double latin = TimeLine("Lovely shop ");
    Report("text_line_ms", latin);
    Report("emoji_line_ms", TimeLine("🇩🇪👋🏽👩‍👩‍👧 "));
    Report("mixed_line_ms", TimeLine("Ada 店 مرحبا שלום 🇯🇵 "));
}

// What a picture drew, on average, after the figures' `name`.
void Report(const std::string& name, const PictureCounts& counts) {
    Report(name + "drawn_kpx", counts.drawnPixels / 1000);
    Report(name + "shown_kpx", counts.shownPixels / 1000);
    Report(name + "draw_calls", counts.drawCalls);
    Report(name + "triangles", counts.triangles);
    Report(name + "boxes", counts.boxes);
}

void Report(std::string_view state, Vec2i size, const LoopFigures& figures) {
    // The closing underscore lets the names below be appended directly, as in
    // `menu_1280x720_cpu_pct`.
    const std::string name = fmt::format("{}_{}x{}_", state, size.x, size.y);
    Report(name + "cpu_pct", figures.gamePercent);
    Report(name + "x_cpu_pct", figures.serverPercent);
    Report(name + "frames_per_s", figures.framesPerSecond);
    Report(name + "pictures_per_s", figures.picturesPerSecond);
    // The type of the second argument picks the overload for picture counts, which adds its own
    // names to the prefix.
    Report(name, figures.perPicture);
    Report(name + "frame_median_ms", figures.frames.Median());
    Report(name + "frame_p99_ms", figures.frames.Quantile(0.99));
}

/// Narrows the window group: sizes given as 1920x1080 and states by name, each all of them when none is given.
struct WindowChoice {
    std::vector<Vec2i> sizes;
    // Views into the program's arguments, which last as long as the process.
    std::set<std::string_view> states;

    bool Wants(std::string_view state) const { return states.empty() || states.contains(state); }
};

// Filled by `main` before any group runs, since groups are plain functions without parameters.
WindowChoice windowChoice;
// Must agree with the names that `Window` asks for. A word that is not listed here is taken for
// the name of a group.
constexpr std::string_view WindowStates[]{"menu", "before_opening", "paused", "paused_waiting", "busy"};

/// What players meet, in a real window of each size.
void Window() {
    const std::vector<Vec2i> all{{1280, 720}, {1920, 1080}, {2560, 1440}};
    const WindowChoice& choice = windowChoice;
    for (const Vec2i size : choice.sizes.empty() ? all : choice.sizes) {
        // Each state gets a game of its own, which ends with the statement, so none inherits the
        // shop or window of another.
        if (choice.Wants("menu")) Report("menu", size, IdleBench().Menu(size));
        if (choice.Wants("before_opening")) Report("before_opening", size, IdleBench().ShopBeforeOpening(size));
        if (choice.Wants("paused")) Report("paused", size, ShopBench(FullShop, true, size).Paused(false));
        if (choice.Wants("paused_waiting")) {
            Report("paused_waiting", size, ShopBench(FullShop, true, size).Paused(true));
        }
        if (!choice.Wants("busy")) continue;
        // Has to come before the shop is built, so that the memory taken in building it falls
        // after the reset.
        ForgetPeakMemory();
        const LoopFigures busy = ShopBench(FullShop, true, size).Busy();
        Report("busy", size, busy);
        Report(fmt::format("busy_{}x{}_peak_rss_mb", size.x, size.y), PeakMegabytes());
    }
}

/// The busy shop's pictures off screen, alike in every run, at 1920x1080 or the sizes given: `kept 2560x1440`.
void Kept() {
    const std::vector<Vec2i> standard{{1920, 1080}};
    for (const Vec2i size : windowChoice.sizes.empty() ? standard : windowChoice.sizes) {
        const ShopBench::KeptFigures kept = ShopBench(FullShop, false, size).TimeKeptPictures();
        const std::string name = fmt::format("kept_{}x{}_", size.x, size.y);
        Report(name + "cpu_ms_per_picture", kept.processMs);
        Report(name + "main_thread_ms_per_picture", kept.mainMs);
        Report(name + "pictures", kept.perPicture.pictures);
        Report(name, kept.perPicture);
    }
}

void Idle() {
    // This figure is of the shipped program in a process of its own; the others here are of the
    // benchmark's process.
    Report("idle_menu_cpu_pct", IdleMenuCpuPercent());
    Report("idle_shop_cpu_pct", IdleBench().ShopBeforeOpeningCpuPercent());
    Report("paused_shop_cpu_pct", ShopBench(FullShop, true).PausedCpuPercent());
    Report("menu_software_frame_ms", IdleBench().TimeMenuFrames().Median());
}

void Chat() {
    const ChatBench::Figures burst = ChatBench().TimeBurst(10'000);
    Report("chat_lines_per_s", burst.linesPerSecond);
    Report("chat_delay_after_burst_ms", burst.delayAfterBurstMs);
}

// Groups run in this order, whatever the order of the names given.
constexpr std::pair<std::string_view, void (*)()> Groups[]{
    {"start", Start}, {"frames", Frames}, {"moves", Moves}, {"saves", Saves},   {"drawing", Drawing},
    {"text", Texts},  {"chat", Chat},     {"idle", Idle},   {"window", Window}, {"kept", Kept}};

} // namespace
} // namespace gleanwick

int main(int argc, char** argv) try {
    gleanwick::UseLargeHeapPages();
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Makes Mesa draw on the CPU, so drawing shows up in CPU time. Set before any engine exists,
    // and inherited by the games that are started as child processes.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::set<std::string_view> wanted;
    for (const std::string_view word : std::span(argv + 1, argv + argc)) {
        int width = 0;
        int height = 0;
        // Both numbers must be read for a word to be a size. The words come from argv and end in a
        // null character, which sscanf needs.
        if (std::sscanf(word.data(), "%dx%d", &width, &height) == 2) {
            gleanwick::windowChoice.sizes.push_back({width, height});
        } else if (std::ranges::find(gleanwick::WindowStates, word) != std::end(gleanwick::WindowStates)) {
            gleanwick::windowChoice.states.insert(word);
        } else {
            wanted.insert(word);
        }
    }
    // A size alone asks for the window group, but `kept 2560x1440` applies it to `kept` and leaves
    // the window out. A state such as `paused` brings the window group in either way.
    if ((!gleanwick::windowChoice.sizes.empty() && !wanted.contains("kept")) ||
        !gleanwick::windowChoice.states.empty()) {
        wanted.insert("window");
    }
    for (const auto& [name, measure] : gleanwick::Groups) {
        // No names at all means every group.
        if (wanted.empty() || wanted.contains(name)) measure();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gleanwick-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
