#include "engine/render/damage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2i Size{480, 320};

} // namespace

void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ")";
}

namespace {

/// A right triangle with its corner at `at` and its sides `side` pixels long, showing texels of its own `texel`.
DrawnTriangle Triangle(Vec2 at, float side = 10, float texel = 0, std::uint32_t mode = 1) {
    const Color32 white{255, 255, 255, 255};
    return {{{{at, {texel, 0, 0}, white},
              {at + Vec2{side, 0}, {texel + 1, 0, 0}, white},
              {at + Vec2{0, side}, {texel, 1, 0}, white}}},
            mode};
}

DrawnTriangle Moved(DrawnTriangle triangle, Vec2 by) {
    for (DrawnTriangle::Corner& corner : triangle.corners)
        corner.position = corner.position + by;
    return triangle;
}

/// Ten triangles apart from each other, in a row.
std::vector<DrawnTriangle> Row() {
    std::vector<DrawnTriangle> row;
    for (int i = 0; i < 10; ++i)
        row.push_back(Triangle({static_cast<float>(40 * i + 20), 100}, 10, static_cast<float>(i)));
    return row;
}

// The box of the triangle at {x, 100} as `Row` makes it, a pixel more all around.
PixelBox BoxAt(int x) {
    return {{x - 1, 99}, {x + 11, 111}};
}

TEST(DamagedArea, MergesNearBoxesKeepsFarOnesApartAndTurnsWholePastItsShare) {
    DamagedArea area(Size, 0.5f);
    area.Add({{10, 10}, {20, 20}});
    area.Add({{30, 10}, {40, 20}}); // the gap between them costs less than a box of its own
    area.Add({{200, 200}, {210, 210}});
    EXPECT_THAT(area.Boxes(), ElementsAre(PixelBox{{10, 10}, {40, 20}}, PixelBox{{200, 200}, {210, 210}}));
    // One that covers nearly all that lies between two merges all three.
    area.Add({{11, 11}, {209, 209}});
    EXPECT_THAT(area.Boxes(), ElementsAre(PixelBox{{10, 10}, {210, 210}}));

    // Close boxes whose box around both would hold many more pixels than they do are drawn apart, such as two
    // figures on the diagonal of the floor; where they overlap, that little is drawn twice.
    DamagedArea diagonal(Size, 0.85f);
    diagonal.Add({{100, 100}, {160, 200}});
    diagonal.Add({{165, 195}, {225, 295}});
    diagonal.Add({{50, 20}, {110, 110}});
    EXPECT_THAT(diagonal.Boxes(), ElementsAre(PixelBox{{100, 100}, {160, 200}}, PixelBox{{165, 195}, {225, 295}},
                                              PixelBox{{50, 20}, {110, 110}}));

    // However many far apart, few boxes are drawn.
    DamagedArea scattered(Size, 0.85f);
    std::vector<PixelBox> added;
    for (int i = 0; i < 40; ++i) {
        added.push_back({{(i % 10) * 48, (i / 10) * 80}, {(i % 10) * 48 + 4, (i / 10) * 80 + 4}});
        scattered.Add(added.back());
    }
    ASSERT_FALSE(scattered.IsWhole());
    EXPECT_LE(scattered.Boxes().size(), 8u);
    for (const PixelBox& box : added) {
        EXPECT_TRUE(std::ranges::any_of(scattered.Boxes(), [&](const PixelBox& each) {
            return each.Union(box) == each;
        })) << testing::PrintToString(box);
    }

    DamagedArea most(Size, 0.5f);
    most.Add({{0, 0}, {480, 150}});
    EXPECT_FALSE(most.IsWhole());
    most.Add({{0, 200}, {480, 220}});
    EXPECT_TRUE(most.IsWhole());
    EXPECT_THAT(most.Boxes(), IsEmpty());
    most.Add({{0, 0}, {1, 1}});
    EXPECT_TRUE(most.IsWhole());
}

// As forty customers walking in a busy shop: each figure's box is drawn on its own, as a pixel there is drawn many
// times over and merging two far apart would draw many more of them.
TEST(DamagedArea, FortyFiguresApartAreEachDrawnInABoxOfTheirOwn) {
    DamagedArea area({1920, 1080}, 0.85f);
    std::int64_t figures = 0;
    for (int i = 0; i < 40; ++i) {
        const PixelBox figure{{(i % 10) * 190 + 20, (i / 10) * 260 + 20}, {(i % 10) * 190 + 70, (i / 10) * 260 + 130}};
        area.Add(figure);
        figures += figure.Area();
    }
    EXPECT_EQ(area.Boxes().size(), 40u);
    std::int64_t drawn = 0;
    for (const PixelBox& box : area.Boxes())
        drawn += box.Area();
    EXPECT_EQ(drawn, figures);

    // Two close together are still drawn as one, where the gap costs fewer pixels than a box.
    DamagedArea close({1920, 1080}, 0.85f);
    close.Add({{100, 100}, {150, 210}});
    close.Add({{154, 100}, {204, 210}});
    EXPECT_THAT(close.Boxes(), ElementsAre(PixelBox{{100, 100}, {204, 210}}));
}

// The same places damaged over and over, far more of them than boxes are kept, so that boxes merge all the time: what
// turns the area whole is what the boxes it keeps cover, not all that was ever added.
TEST(DamagedArea, TurnsWholeByWhatItsBoxesCoverThroughEveryMerge) {
    constexpr Vec2i Wide{1920, 1080};
    DamagedArea area(Wide, 0.5f);
    const auto covered = [&] {
        std::int64_t sum = 0;
        for (const PixelBox& box : area.Boxes())
            sum += box.Area();
        return sum;
    };
    std::int64_t added = 0;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 100; ++i) {
            const Vec2i at{(i % 10) * 190 + round % 3, (i / 10) * 100 + round % 2};
            area.Add({at, at + Vec2i{40, 40}});
            added += 40 * 40;
        }
    }
    ASSERT_GT(added, std::int64_t{Wide.x} * Wide.y);
    ASSERT_FALSE(area.IsWhole());
    EXPECT_LT(covered(), std::int64_t{Wide.x} * Wide.y / 2);
    // And one more that takes them past half of the picture does.
    area.Add({{0, 0}, {1920, 560}});
    EXPECT_TRUE(area.IsWhole());
}

// Tables of one comparison are used again by the next, which must find the same as the first did.
TEST(FindChanges, FindsTheSameAfterAComparisonOfLongerLists) {
    std::vector<DrawnTriangle> kept = Row();
    std::vector<DrawnTriangle> added = kept;
    added.insert(added.begin() + 2, Triangle({20, 200}, 10, 50));
    added.back() = Moved(added.back(), {0.25f, 0});
    const Changes first = FindChanges(kept, added, Size);

    std::vector<DrawnTriangle> longKept;
    std::vector<DrawnTriangle> longNext;
    for (int i = 0; i < 3000; ++i) {
        longKept.push_back(
            Triangle({static_cast<float>(i % 400), static_cast<float>(i / 400 * 20)}, 5, static_cast<float>(i)));
        longNext.push_back(i % 7 == 0 ? Triangle({1, 1}, 5, static_cast<float>(i + 5000)) : longKept.back());
    }
    EXPECT_FALSE(FindChanges(longKept, longNext, Size).IsNone());

    const Changes again = FindChanges(kept, added, Size);
    EXPECT_EQ(again.changed.Boxes(), first.changed.Boxes());
    ASSERT_EQ(again.moves.size(), first.moves.size());
    EXPECT_EQ(again.moves[0].kept, first.moves[0].kept);
    EXPECT_EQ(again.moves[0].next, first.moves[0].next);
    EXPECT_EQ(again.urgency, first.urgency);
}

TEST(FindChanges, FindsItsWayBackIntoStepAfterATriangleCameOrWent) {
    const std::vector<DrawnTriangle> kept = Row();
    EXPECT_TRUE(FindChanges(kept, kept, Size).IsNone());

    // With a change at the end too, so that the lists do not simply begin and end alike.
    std::vector<DrawnTriangle> added = kept;
    added.insert(added.begin() + 2, Triangle({20, 200}, 10, 50));
    added.back() = Moved(added.back(), {0.25f, 0});
    const Changes more = FindChanges(kept, added, Size);
    EXPECT_THAT(more.changed.Boxes(), ElementsAre(PixelBox{{19, 199}, {31, 211}}));
    ASSERT_EQ(more.moves.size(), 1u);
    EXPECT_EQ(more.moves[0].kept, 9u);
    EXPECT_EQ(more.moves[0].next, 10u);
    EXPECT_EQ(more.urgency, 1) << "what came is a change in full";

    std::vector<DrawnTriangle> removed = kept;
    removed.erase(removed.begin() + 3);
    removed.back() = Moved(removed.back(), {0.25f, 0});
    const Changes fewer = FindChanges(kept, removed, Size);
    EXPECT_THAT(fewer.changed.Boxes(), ElementsAre(BoxAt(140)));
    ASSERT_EQ(fewer.moves.size(), 1u);
    EXPECT_EQ(fewer.moves[0].kept, 9u);
    EXPECT_EQ(fewer.moves[0].next, 8u);
}

TEST(FindChanges, ASmallMoveMayWaitAndATriangleWithOtherTexelsOrRepaintedIsAChangeInFull) {
    const std::vector<DrawnTriangle> kept = Row();
    const auto changing = [&](std::size_t i, const DrawnTriangle& triangle) {
        std::vector<DrawnTriangle> next = kept;
        next[i] = triangle;
        return FindChanges(kept, next, Size);
    };
    const Changes drift = changing(4, Moved(kept[4], {0.3f, -0.2f}));
    EXPECT_TRUE(drift.changed.IsEmpty());
    ASSERT_EQ(drift.groups.size(), 1u);
    EXPECT_NEAR(drift.urgency, 0.3f, 1e-4f);
    EXPECT_EQ(drift.moves[0].pixels, (PixelBox{{179, 98}, {192, 111}}));

    const DrawnTriangle repainted = [&] {
        DrawnTriangle triangle = kept[4];
        triangle.mode |= DrawnTriangle::Repainted;
        return triangle;
    }();
    const struct {
        const char* what;
        DrawnTriangle kept;
        DrawnTriangle next;
    } cases[] = {
        {"other texels", kept[4], Triangle({180.3f, 100}, 10, 77)},
        {"drawn otherwise", kept[4], Triangle({180.3f, 100}, 10, 4, 3)},
        {"repainted", kept[4], Moved(repainted, {0.3f, 0})},
        {"repainted on two pictures in a row", repainted, Moved(repainted, {0.3f, 0})},
        {"repainted where it stood", repainted, repainted},
    };
    for (const auto& [what, before, after] : cases) {
        std::vector<DrawnTriangle> keptHere = kept;
        keptHere[4] = before;
        std::vector<DrawnTriangle> next = kept;
        next[4] = after;
        const Changes changes = FindChanges(keptHere, next, Size);
        EXPECT_THAT(changes.moves, IsEmpty()) << what;
        EXPECT_EQ(changes.urgency, 1) << what;
        EXPECT_FALSE(changes.changed.IsEmpty()) << what;
    }
}

// Ambient moves come on the beat alone, and make a picture however small they are.
TEST(FindChanges, CountsAmbientMovesApart) {
    std::vector<DrawnTriangle> kept = Row();
    for (std::size_t i = 5; i < kept.size(); ++i)
        kept[i].mode |= DrawnTriangle::Ambient;
    std::vector<DrawnTriangle> next = kept;
    next[4] = Moved(kept[4], {0.5f, 0});
    next[5] = Moved(kept[5], {3, 0});
    next[6] = Moved(kept[6], {0.25f, 0});
    const Changes changes = FindChanges(kept, next, Size);
    EXPECT_NEAR(changes.urgency, 0.5f, 1e-4f);
    EXPECT_NEAR(changes.ambientUrgency, 3, 1e-4f);
    ASSERT_EQ(changes.groups.size(), 2u) << "an ambient move starts a group of its own";
    EXPECT_FALSE(changes.groups[0].isAmbient);
    EXPECT_TRUE(changes.groups[1].isAmbient);
    EXPECT_EQ(changes.groups[1].endMove - changes.groups[1].firstMove, 2u);
    EXPECT_TRUE(changes.IsDue());

    std::vector<DrawnTriangle> slow = kept;
    slow[4] = Moved(kept[4], {0.5f, 0});
    EXPECT_FALSE(FindChanges(kept, slow, Size).IsDue()) << "a small move that is not ambient waits";
    slow[6] = Moved(kept[6], {0.25f, 0});
    EXPECT_TRUE(FindChanges(kept, slow, Size).IsDue()) << "and goes with a small ambient one";
}

// Such positions come from a scale of zero or a runaway animation: they are drawn in full, or clamped to the picture.
TEST(FindChanges, PositionsThatAreNotANumberOrHugeAreChangesOfTheirPlacesOrOfTheWholePicture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<DrawnTriangle> kept = Row();
    const auto changed = [&](const DrawnTriangle& from, const DrawnTriangle& to) {
        std::vector<DrawnTriangle> before = kept;
        before[4] = from;
        std::vector<DrawnTriangle> after = kept;
        after[4] = to;
        return FindChanges(before, after, Size);
    };
    for (const float odd : {nan, infinity, -infinity}) {
        SCOPED_TRACE(odd);
        for (const auto& [from, to] : {std::pair{kept[4], Moved(kept[4], {odd, 0})},
                                       {Moved(kept[4], {0, odd}), kept[4]},
                                       {Moved(kept[4], {odd, odd}), Moved(kept[4], {odd, 1})}}) {
            const Changes changes = changed(from, to);
            EXPECT_THAT(changes.moves, IsEmpty());
            EXPECT_EQ(changes.urgency, 1);
            EXPECT_FALSE(changes.changed.IsEmpty());
        }
    }
    // Where it went lies outside the picture.
    const Changes far = changed(kept[4], Moved(kept[4], {1e30f, -1e30f}));
    ASSERT_EQ(far.moves.size(), 1u);
    EXPECT_EQ(far.moves[0].pixels, BoxAt(180));
    EXPECT_GE(far.urgency, 1);
}

// Each of them covers the whole picture, and all of them far more pixels than an int can count.
TEST(FindChanges, ManyLargeMovesAreCountedWithoutOverflow) {
    constexpr Vec2i Wide{1920, 1080};
    std::vector<DrawnTriangle> kept;
    std::vector<DrawnTriangle> next;
    for (int i = 0; i < 2000; ++i) {
        kept.push_back(Triangle({-500, -500}, 4000, static_cast<float>(i)));
        next.push_back(Moved(kept.back(), {0.1f, 0}));
    }
    const Changes changes = FindChanges(kept, next, Wide);
    ASSERT_EQ(changes.groups.size(), 1u);
    EXPECT_EQ(changes.groups[0].endMove, 2000u);
    EXPECT_EQ(changes.groups[0].area, std::int64_t{2000} * Wide.x * Wide.y);
    EXPECT_TRUE(changes.changed.IsEmpty());
}

// Of the triangles that reach a box, the first from which on opaque ones cover all of it.
TEST(HiddenLayers, FindsWhereOpaqueTrianglesCoverTheWholeBox) {
    const PixelBox box{{10, 10}, {20, 20}};
    const Color32 white{255, 255, 255, 255};
    const auto triangle = [&](Vec2 a, Vec2 b, Vec2 c, std::uint32_t mode = DrawnTriangle::Opaque) {
        return DrawnTriangle{{{{a, {}, white}, {b, {}, white}, {c, {}, white}}}, mode};
    };
    // Two halves of a square that meet on its diagonal, as a quad is drawn.
    const auto square = [&](float low, float high, std::uint32_t mode = DrawnTriangle::Opaque) {
        return std::vector{triangle({low, low}, {high, low}, {high, high}, mode),
                           triangle({low, low}, {high, high}, {low, high}, mode)};
    };
    // The left and right halves of a floor, split along x = 15.5; the right one's edge there ends at `rightTop`.
    const auto halves = [&](float rightTop) {
        return std::vector{triangle({5, 5}, {15.5f, 5}, {15.5f, 25}), triangle({5, 5}, {15.5f, 25}, {5, 25}),
                           triangle({15.5f, 5}, {25, 5}, {25, 25}), triangle({15.5f, 5}, {25, 25}, {15.5f, rightTop})};
    };
    const auto join = [](std::initializer_list<std::vector<DrawnTriangle>> parts) {
        std::vector<DrawnTriangle> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Tiles of a pixel in rows of whole pixels, whose upright edges run through the pixels' centres, so that only
    // edges found shared cover those: hundreds of them.
    std::vector<DrawnTriangle> tiles;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            const Vec2 low{5.5f + static_cast<float>(column), 5 + static_cast<float>(row)};
            tiles.push_back(triangle(low, low + Vec2{1, 0}, low + Vec2{1, 1}));
            tiles.push_back(triangle(low, low + Vec2{1, 1}, low + Vec2{0, 1}));
        }
    }
    // From the box's lowest row on, beginning with the tile whose right edge runs through its first column.
    constexpr std::size_t FirstTile = 2 + 2 * (20 * 5 + 4);
    const auto sky = square(0, 40, 0);
    const struct {
        const char* what;
        std::vector<DrawnTriangle> triangles;
        std::size_t firstShown;
    } cases[] = {
        {"a floor over the sky", join({sky, square(5, 25)}), 2},
        {"the floor under a figure", join({sky, square(5, 25), square(12, 14, 0)}), 2},
        {"a later floor over an earlier one", join({square(5, 25), sky, square(0, 30)}), 4},
        {"a floor that leaves a row bare", join({sky, square(10.6f, 25)}), 0},
        {"a translucent floor", join({sky, square(5, 25, 0)}), 0},
        {"nothing opaque", sky, 0},
        // The same half twice covers no more than once, and leaves the other half bare.
        {"one half twice", join({sky, {square(5, 25)[0], square(5, 25)[0]}}), 0},
        // Two that meet on an edge through the pixels' centres, with the same corners, leave no gap; with other
        // corners the rasteriser may.
        {"two floors side by side", join({sky, halves(25)}), 2},
        {"two floors on one line", join({sky, halves(30)}), 0},
        {"a floor of many tiles", join({sky, tiles}), FirstTile},
        {"corners that are not numbers", join({sky, {triangle({5, 5}, {Infinity, 5}, {5, 50})}}), 0},
    };
    HiddenLayers hidden;
    for (const auto& [what, triangles, firstShown] : cases) {
        std::vector<std::uint32_t> reaching(triangles.size());
        std::iota(reaching.begin(), reaching.end(), 0);
        EXPECT_EQ(hidden.FirstShown(triangles, reaching, box), firstShown) << what;
    }
}

} // namespace
} // namespace gleanwick
