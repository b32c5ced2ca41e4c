// Prints the figures of speed and memory that docs/bench_and_soak.md explains. Given names, it measures only those
// groups.

#include "engine/base/heap.h"
#include "first_frame.h"
#include "shop_bench.h"

#include <sys/resource.h>

namespace gleanwick {
namespace {

constexpr ShopSize FullShop{.rooms = 6, .pieces = 150, .items = 2000, .customers = 30};
constexpr ShopSize SparseShop{.rooms = 6, .pieces = 150, .items = 500, .customers = 30};
constexpr ShopSize SmallShop{.rooms = 1, .pieces = 15, .items = 150, .customers = 5};

void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Start() {
    Report("first_frame_ms", TimeFirstFrames().Median());
}

void Frames() {
    const Samples full = ShopBench(FullShop).TimeFrames();
    Report("frame_cpu_median_ms", full.Median());
    Report("frame_cpu_p99_ms", full.Quantile(0.99));
    Report("growth_4x", full.Median() / ShopBench(SparseShop).TimeFrames().Median());
}

void Moves() {
    Report("furniture_drop_ms", ShopBench(FullShop).TimeFurnitureMoves().Worst());
}

void Saves() {
    ShopBench shop(FullShop);
    Report("save_ms", shop.TimeSaves().Median());
    Report("load_ms", shop.TimeLoads().Median());
}

void Drawing() {
    Report("software_frame_ms", ShopBench(SmallShop).TimeDrawnFrames().Median());
    Report("draw_calls", ShopBench(FullShop).MostDrawCalls());
    Report("peak_rss_mb", PeakMegabytes());
}

constexpr std::pair<std::string_view, void (*)()> Groups[]{
    {"start", Start}, {"frames", Frames}, {"moves", Moves}, {"saves", Saves}, {"drawing", Drawing}};

} // namespace
} // namespace gleanwick

int main(int argc, char** argv) try {
    gleanwick::UseLargeHeapPages();
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const std::set<std::string_view> wanted(argv + 1, argv + argc);
    for (const auto& [name, measure] : gleanwick::Groups) {
        if (wanted.empty() || wanted.contains(name)) measure();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gleanwick-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
