#include "customers/scheduling/customer_manager.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

// 3 for each customer on the cell or stepping onto it, plus 4 - d for each within a distance d < 4, summed in the
// customers' order.
float Expected(std::span<const std::pair<Vec2i, Vec2i>> customers, Vec2i at) {
    float heat = 0;
    for (const auto& [cell, nextCell] : customers) {
        if (cell == at || nextCell == at) heat += 3;
        const float distance = (cell.ToVec2() - at.ToVec2()).Length();
        if (distance < 4) heat += 4 - distance;
    }
    return heat;
}

// The block is what the heat around a placed piece or a step asks for; each of its cells must get exactly the sum
// of the one-cell question, since paths compare these values.
TEST(CustomerHeat, ABlockHoldsExactlyTheSumsOfItsCells) {
    const std::vector<std::pair<Vec2i, Vec2i>> customers{{{3, 3}, {3, 3}},     {{4, 2}, {5, 2}}, {{-2, 9}, {-1, 9}},
                                                         {{20, 20}, {20, 21}}, {{3, 3}, {2, 3}}, {{6, 6}, {7, 7}}};
    CustomerHeat heat;
    for (const auto& [cell, nextCell] : customers)
        heat.Add(cell, nextCell);

    const Vec2i corner{-1, 0};
    const Vec2i size{9, 7};
    std::vector<float> block(static_cast<std::size_t>(size.x * size.y), -1);
    heat.OnBlock(corner, size, block);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Vec2i cell = corner + Vec2i{x, y};
            EXPECT_EQ(block[static_cast<std::size_t>(x * size.y + y)], Expected(customers, cell))
                << cell.x << "," << cell.y;
            EXPECT_EQ(heat.On(cell), Expected(customers, cell));
        }
    }
}

} // namespace
} // namespace gleanwick
