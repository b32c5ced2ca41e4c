#pragma once

#include "support/game_test.h"
#include "support/goods_ledger.h"
#include "support/monkey.h"

namespace gleanwick {

/// Lets a monkey play, with restarts, and expects no logged error, no lost goods and always a way back to the shop
/// floor. The seed also decides the kind of shop: new with the tutorial, new without, or large and rich.
class RandomPlay : public GameTest {
protected:
    void PlayAtRandom(std::uint64_t runSeed, int moves);

private:
    void Begin();
    void Enrich();
    void Reopen();
    void WatchGoods();
    void PlayOneStretch(Monkey& monkey);
    void ExpectWayOut(Monkey& monkey);
    void ExpectHandsMatchState() const;
    bool MayGoOn();

    GoodsLedger::SavedCounts savedCounts;
    RandomGenerator whim;
};

} // namespace gleanwick
