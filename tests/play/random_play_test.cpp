#include "support/random_play.h"

#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/io/members.h"

namespace gleanwick {
namespace {

/// A taste of ./check soak: one seed for each kind of shop.
class ShortSoak : public RandomPlay, public testing::WithParamInterface<int> {};

TEST_P(ShortSoak, NothingBreaks) {
    PlayAtRandom(static_cast<std::uint64_t>(GetParam()), 1500);
}

INSTANTIATE_TEST_SUITE_P(, ShortSoak, testing::Range(1, 4), testing::PrintToStringParamName());

/// A game of its own, from an empty data folder on.
class Playthrough : public RandomPlay {
public:
    /// Every move, then the last save and the next draw of chance.
    std::vector<std::string> Record(std::uint64_t runSeed) {
        ForgetLoggedLines();
        PlayAtRandom(runSeed, 600);
        std::vector<std::string> record = LoggedLines("[Monkey]");
        if (BrinSaveGame* save = Game().saveManager->Savegame()) record.push_back(ToJson(*save).ToText());
        record.push_back(std::to_string(Random::Range(0, 1'000'000)));
        return record;
    }

private:
    void TestBody() override {}
};

using LongReplay = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, LongReplay, testing::Range(1, 4), testing::PrintToStringParamName());

TEST_P(LongReplay, TheSameSeedAndTheSameMovesGiveTheSameGame) {
    const auto runSeed = static_cast<std::uint64_t>(GetParam());
    const std::vector<std::string> first = Playthrough().Record(runSeed);
    const std::vector<std::string> second = Playthrough().Record(runSeed);
    ASSERT_GT(first.size(), 100U);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t line = 0; line < first.size(); ++line) {
        ASSERT_EQ(first[line], second[line]) << "line " << line;
    }
}

} // namespace
} // namespace gleanwick
