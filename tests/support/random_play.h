#pragma once

#include "support/goods_ledger.h"
#include "support/monkey.h"
#include "support/tutorial_test.h"

namespace gleanwick {

/// Lets a monkey play, with restarts, and expects no logged error, no lost goods and always a way back to the shop
/// floor. The seed also decides the kind of shop: somewhere in the tutorial, new without, or large and rich.
class RandomPlay : public TutorialTest {
protected:
    void PlayAtRandom(std::uint64_t runSeed, int moves);

private:
    void Begin();
    void EnterTutorial();
    void Enrich();
    void Reopen();
    void WatchGoods();
    void PlayOneStretch(Monkey& monkey);
    void ExpectWayOut(Monkey& monkey);
    void ExpectDayToEnd(Monkey& monkey);
    void ExpectHandsMatchState() const;
    bool MayGoOn();

    GoodsLedger::SavedCounts savedCounts;
    RandomGenerator whim;
};

} // namespace gleanwick
