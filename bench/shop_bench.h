#pragma once

#include "samples.h"
#include "support/game_test.h"
#include "window_bench.h"

namespace gleanwick {

class Furniture;

struct ShopSize {
    int rooms;
    int pieces;
    int items;
    int customers;
};

/// A shop in the middle of a busy day at speed 4, at 60 frames a second and with the pointer wandering over it.
/// Between the measured frames its customers are served and what they took is restocked, so it keeps its size.
class ShopBench : public GameTest {
public:
    /// Throws when the shop does not reach that size. In a window, the game's own loop can run it.
    explicit ShopBench(ShopSize size, bool inWindow = false, Vec2i window = {1920, 1080});

    /// Update, picking and batching.
    Samples TimeFrames();
    /// The same while well-stocked pieces are lifted, carried across the shop and dropped.
    Samples TimeFurnitureMoves();
    /// Whole frames with their rasterising.
    Samples TimeDrawnFrames();
    Samples TimeSaves();
    /// From the main menu of a fresh run, over the reading of the file and the frames of the loading screen, to the
    /// first drawn frame of the shop.
    Samples TimeLoads();
    int MostDrawCalls();
    /// The share of a core that the process computes in the game's own loop, in a window, at speed 0.
    double PausedCpuPercent();
    /// The game's own loop in the window: at speed 0, with a customer waiting at the till or none.
    LoopFigures Paused(bool withCustomerWaiting);
    /// The game's own loop in the window, busy as above.
    LoopFigures Busy();
    /// The busy shop's pictures kept off screen, each frame a sixtieth of a second on every clock, so that the same
    /// pictures are drawn however busy the machine is: CPU milliseconds per picture, of the process and of its main
    /// thread, and the counts of what was drawn.
    struct KeptFigures {
        double processMs = 0;
        double mainMs = 0;
        PictureCounts perPicture;
    };
    KeptFigures TimeKeptPictures();

private:
    void TestBody() override {}
    void Open();
    void KeepShop();
    void Wander();
    void Frame();
    void TimeMove(Furniture& piece, Samples& frames);

    ShopSize size;
    int tick = 0;
};

} // namespace gleanwick
