/*
 * Draws sprites before a camera, or fills draw lists by hand, and checks the result by reading
 * pixels and picked colours back. Tests of the kept picture hold two ways of drawing against each
 * other: ShowFrame redraws what changed, Screenshot draws everything, and ShownPicture must equal
 * the latter pixel for pixel. They first take a screenshot, which readies the atlas, and show a
 * frame, so that the boxes and counts they check next come from their own changes alone. The twins
 * test does the same one level lower, with a draw list that is used again against a new one.
 */
#include "engine/assets/texture.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

#include <chrono>
#include <functional>

namespace gleanwick {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color32 Nothing{};

int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

std::shared_ptr<Texture> Plain(int side, Color color) {
    return std::make_shared<Texture>(Bitmap(side, side, color.ToColor32()));
}

/// A camera on the origin that shows ten by ten units at the art's own 48 pixels to a unit.
class Render : public EngineTest {
protected:
    // Member initialisers run before this body, so the camera declared at the end of the class
    // already exists here. With a height of 480 pixels and ten units in view, one unit is 48
    // pixels, which the pixel sums in the tests rely on.
    Render() {
        Screen::SetResolution(480, 480, FullScreenMode::Windowed);
        camera.orthographicSize = 5;
    }

    /// A square of one unit that is drawn and picked in one colour.
    static SpriteRenderer& AddSquare(SceneObject& parent, Color color, int order = 0) {
        auto& square = parent.AddChild("Square").Add<SpriteRenderer>(Sprite(Plain(48, color)), order);
        square.SetPick(color.ToColor32());
        return square;
    }

    Color32 PickAt(Vec2 point, LayerMask mask = Layers::All) const {
        return camera.Pick(camera.WorldToScreenPoint(point), mask);
    }

    Color32 ShownAt(const Bitmap& shot, Vec2 point) const {
        const Vec2 pixel = camera.WorldToScreenPoint(point);
        // Screen points count up from the bottom, bitmap rows down from the top, hence the flip:
        // one unit above the origin is y = 288, which is row 480 - 1 - 288 = 191.
        return shot.At(FloorToInt(pixel.x), shot.Height() - 1 - FloorToInt(pixel.y));
    }

    void ExpectInFront(Color color) const {
        EXPECT_EQ(PickAt({}), color.ToColor32());
        EXPECT_EQ(ShownAt(Graphics::Screenshot(), {}), color.ToColor32());
    }

    Camera& camera = Root().AddChild("Camera").Add<Camera>();
};

TEST_F(Render, DrawingAndPickingFollowLayersOrdersAndGroups) {
    SceneObject& shelf = Root().AddChild("Shelf");
    SpriteRenderer& red = AddSquare(shelf, Red, 100);
    SpriteRenderer& green = AddSquare(shelf, Green, 99);
    SpriteRenderer& blue = AddSquare(Root(), Blue, 5);
    ExpectInFront(Red);

    // The group sorts all of the shelf as 4 against blue's 5; the 100 and 99 inside it only order
    // its own sprites. At 6 the shelf passes blue, and within it green's 101 beats red's 100.
    auto& group = shelf.Add<SortingGroup>(4);
    ExpectInFront(Blue);
    group.SetSortingOrder(6);
    green.SetSortingOrder(101);
    ExpectInFront(Green);

    // The layer is compared before the order: blue, still at 5, is now in front of the group's 6.
    blue.SetSortingLayer(SortingLayer::UI);
    ExpectInFront(Blue);
    blue.Object().SetActive(false);
    green.SetVisible(false);
    ExpectInFront(Red);

    green.SetVisible(true);
    // Outside the group red counts with its own 100 against the shelf's 6, although green's 101
    // inside the shelf is higher.
    red.Object().SetParent(Root());
    ExpectInFront(Red);
    red.Object().Destroy();
    shelf.SetActive(false);
    shelf.SetActive(true);
    ExpectInFront(Green);
}

TEST_F(Render, ABusyFrameShowsNoWorldAndWaitsForNoDisplay) {
    // Seconds on the machine's clock, which the engine's stopwatches do not follow here.
    const auto secondsToPresent = [](int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            Graphics::Present();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    AddSquare(Root(), Red);
    Screen::SetBusy(true);
    EXPECT_NE(ShownAt(Graphics::Screenshot(), {}), Red.ToColor32());
    // Thirty frames in less than fifteen refreshes show that a busy frame does not wait: at 60 Hz
    // that is under a quarter of a second. Below, six frames must take at least four refreshes,
    // about 67 ms, which leaves two of slack.
    EXPECT_LT(secondsToPresent(30), 15.0 / Screen::RefreshRate());

    Screen::SetBusy(false);
    ExpectInFront(Red);
    EXPECT_GE(secondsToPresent(6), 4.0 / Screen::RefreshRate());
}

// The window's picture is kept and only what changed is drawn again, yet it must always be what a whole redraw makes.
TEST_F(Render, TheKeptPictureIsRedrawnOnlyWhereItChangedAndMatchesAWholeRedraw) {
    camera.backgroundColor = Color::Hex(0x336699);
    SpriteRenderer& red = AddSquare(Root(), Red, 1);
    SpriteRenderer& green = AddSquare(Root(), Green, 2);
    SpriteRenderer& blue = AddSquare(Root(), Blue, 3);
    auto& rack = Root().AddChild("Rack").Add<SpriteRenderer>(Sprite("furniture/ClothesRack"));
    green.Object().SetPosition({2, 1});
    blue.Object().SetPosition({-2.5f, -1});
    rack.Object().SetPosition({1, -2});
    const std::shared_ptr<Texture> paint = Plain(48, Red);
    SpriteRenderer& painted = Root().AddChild("Painted").Add<SpriteRenderer>(Sprite(paint));
    painted.Object().SetPosition({-3, 3});
    // Counts the pixels that differ between the kept picture and a whole redraw, so a failure is
    // one line with a number. The assertion on the width leaves only this lambda; the test goes on
    // after it.
    const auto expectShown = [](std::string_view what) {
        const Bitmap shown = Graphics::ShownPicture();
        const Bitmap whole = Graphics::Screenshot();
        ASSERT_EQ(shown.Width(), whole.Width()) << what;
        int differing = 0;
        for (std::size_t i = 0; i < shown.Pixels().size(); ++i)
            differing += shown.Pixels()[i] == whole.Pixels()[i] ? 0 : 1;
        EXPECT_EQ(differing, 0) << what;
    };
    // The first screenshot readies the atlas, which a window's first picture leaves for later.
    Graphics::Screenshot();
    const Graphics::Shown first = Graphics::ShowFrame();
    EXPECT_TRUE(first.isNew);
    EXPECT_TRUE(first.boxes.empty()) << "the first picture is drawn whole";
    EXPECT_EQ(first.drawCalls, 1);
    expectShown("the first picture");

    const Graphics::Shown still = Graphics::ShowFrame();
    EXPECT_FALSE(still.isNew) << "nothing changed";
    EXPECT_EQ(still.drawCalls, 0);
    EXPECT_GE(still.rest, std::chrono::milliseconds(50)) << "and nothing needs the next frame soon";

    // Each of these changes what shows, within the bounds of what it changes before and after, which is all that is
    // drawn again; or all of the picture.
    const auto around = [](Vec2 place) { return [place] { return Rect::Around(place, {1, 1}); }; };
    // `where` is asked both before and after `change`, as a sprite that moves must be cleared from
    // its old place and drawn at its new one. A sprite that comes or goes has a fixed place
    // instead. Without a `where`, the whole picture must be redrawn.
    const struct {
        std::string_view what;
        std::function<void()> change;
        std::function<Rect()> where;
    } changes[] = {
        {"a move", [&] { red.Object().SetPosition({0.5f, 0.25f}); }, [&] { return red.WorldBounds(); }},
        {"a tint", [&] { green.SetColor({1, 1, 0, 0.5f}); }, [&] { return green.WorldBounds(); }},
        {"an order", [&] { blue.SetSortingOrder(0); }, [&] { return blue.WorldBounds(); }},
        {"one more", [&] { AddSquare(Root(), Blue, 5).Object().SetPosition({-1, 2}); }, around({-1, 2})},
        {"one less", [&] { green.Object().SetActive(false); }, around({2, 1})},
        {"a mirror", [&] { rack.Object().SetLocalScale({-1, 1}); }, [&] { return rack.WorldBounds(); }},
        {"a repaint", [&] { paint->Write(8, 8, Bitmap(16, 16, Green.ToColor32())); }, around({-3, 3})},
        // The screenshot sends the repainted texels to the device first, where the kept picture cannot see them.
        {"a repaint before a screenshot",
         [&] {
             paint->Write(20, 20, Bitmap(16, 16, Blue.ToColor32()));
             Graphics::Screenshot();
         },
         nullptr},
        // Repainted on two frames in a row, while its sprite drifts by a fraction of a pixel: the texels are new.
        {"a repaint that drifts",
         [&] {
             paint->Write(8, 8, Bitmap(16, 16, Red.ToColor32()));
             Graphics::ShowFrame();
             paint->Write(8, 8, Bitmap(16, 16, Blue.ToColor32()));
             // A drift of 0.3 pixel alone would wait for a later frame, as the slow move at the
             // end does; with new texels it must show at once.
             painted.Object().SetPosition({-3, 3 + 0.3f / 48});
         },
         around({-3, 3})},
    };
    // Turns a world rectangle into the pixels its corners fall on. The boxes are held against it
    // without turning rows over, as both count from the bottom.
    const auto pixelsOf = [&](const Rect& world) {
        const Vec2 low = camera.WorldToScreenPoint(world.min);
        const Vec2 high = camera.WorldToScreenPoint(world.max);
        // The rasteriser's rounding, and a shadow or outline just outside the sprite's bounds.
        return Rect{low, high}.Grown(3);
    };
    for (const auto& [what, change, where] : changes) {
        const Rect before = where ? where() : Rect{};
        change();
        const Graphics::Shown shown = Graphics::ShowFrame();
        EXPECT_TRUE(shown.isNew) << what;
        expectShown(what);
        if (where) {
            const Rect bounds = pixelsOf(before.Union(where()));
            EXPECT_FALSE(shown.boxes.empty()) << what << " is drawn in part";
            for (const PixelBox& box : shown.boxes) {
                EXPECT_TRUE(bounds.Union(Rect{box.min.ToVec2(), box.max.ToVec2()}) == bounds)
                    << what << ": " << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y;
            }
            // Each box draws the triangles that reach into it, which share one draw call here.
            EXPECT_GE(shown.drawCalls, 1) << what;
            EXPECT_LE(shown.drawCalls, std::ssize(shown.boxes)) << what;
        } else {
            EXPECT_TRUE(shown.boxes.empty()) << what << " is drawn whole";
            EXPECT_EQ(shown.drawCalls, 1) << what;
        }
        EXPECT_FALSE(Graphics::ShowFrame().isNew) << what;
    }

    // A fraction of a pixel waits for more, and then shows where it came to rest.
    red.Object().SetPosition({0.5f, 0.25f + 0.3f / 48});
    EXPECT_FALSE(Graphics::ShowFrame().isNew);
    red.Object().SetPosition({0.5f, 0.25f + 1.5f / 48});
    EXPECT_TRUE(Graphics::ShowFrame().isNew);
    expectShown("a slow move");
}

// As customers walking over a shop floor: each is redrawn in a box of its own, however close they pass, and nothing
// between them is. So small a box takes a single draw call, although the whole picture draws its large floor apart.
TEST_F(Render, FiguresThatMoveNearEachOtherAreRedrawnEachInABoxOfItsOwn) {
    auto& floor = Root().AddChild("Floor").Add<SpriteRenderer>(Sprite("paint/Linoleum"));
    floor.Object().SetPosition({0, -5});
    floor.SetPlane({{1, 0.5f}, {-1, 0.5f}, {10, 10}, {}});
    std::vector<SpriteRenderer*> figures;
    for (int i = 0; i < 11; ++i) {
        SpriteRenderer& figure = AddSquare(Root(), i % 2 == 0 ? Red : Blue, 1);
        figure.Object().SetLocalScale({0.5f, 0.5f});
        // Each figure is 24 pixels wide and stands 38.4 pixels from the last on both axes, so a
        // gap of 14.4 pixels stays between neighbours: close, yet a box around two of them would
        // hold far more pixels than two boxes apart.
        figure.Object().SetPosition(Vec2{-4, -4} + Vec2{0.8f, 0.8f} * static_cast<float>(i));
        figures.push_back(&figure);
    }
    Graphics::Screenshot();
    Graphics::ShowFrame();
    ASSERT_FALSE(Graphics::ShowFrame().isNew);

    std::vector<Rect> bounds;
    for (SpriteRenderer* figure : figures) {
        const Rect before = figure->WorldBounds();
        // Two pixels right and one up: a whole pixel or more, so the frame does not hold the move
        // back. The bounds are read before it and after, as the box must cover both places.
        figure->Object().SetPosition(figure->Object().Position() + Vec2{2.0f / 48, 1.0f / 48});
        const Rect world = before.Union(figure->WorldBounds());
        // The rasteriser's rounding.
        bounds.push_back(Rect{camera.WorldToScreenPoint(world.min), camera.WorldToScreenPoint(world.max)}.Grown(2));
    }
    const Graphics::Shown shown = Graphics::ShowFrame();
    ASSERT_TRUE(shown.isNew);
    EXPECT_EQ(shown.boxes.size(), figures.size());
    EXPECT_EQ(shown.drawCalls, std::ssize(shown.boxes));
    for (const PixelBox& box : shown.boxes) {
        const Rect pixels{box.min.ToVec2(), box.max.ToVec2()};
        EXPECT_TRUE(std::ranges::any_of(bounds, [&](const Rect& figure) { return figure.Union(pixels) == figure; }))
            << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y;
    }
    const Bitmap kept = Graphics::ShownPicture();
    EXPECT_TRUE(std::ranges::equal(kept.Pixels(), Graphics::Screenshot().Pixels()))
        << "the kept picture is what a whole redraw draws";
}

// As a customer walking over the shop's floor with the sky behind it: the boxes leave out what the opaque floor hides
// there, and the kept picture is what a whole redraw makes.
TEST_F(Render, ABoxLeavesOutWhatTheOpaqueFloorHidesThere) {
    // Twenty translucent squares of twelve units, two triangles each. Shifted by at most 0.4 and
    // 0.3 units they still cover the ten units in view, so wherever the figure goes there are
    // clouds behind it to draw or leave out.
    for (int i = 0; i < 20; ++i) {
        SpriteRenderer& cloud = AddSquare(Root(), Blue.WithAlpha(0.3f), -2);
        cloud.Object().SetLocalScale({12, 12});
        cloud.Object().SetPosition({static_cast<float>(i % 5) * 0.1f, static_cast<float>(i / 5) * 0.1f});
    }
    auto& floor = Root().AddChild("Floor").Add<SpriteRenderer>(Sprite("paint/Linoleum"), -1);
    // The plane runs from here ten steps along each of its two directions, to corners at (10, -1),
    // (-10, -1) and (0, 4), so the floor lies under the figure's steps near the origin.
    floor.Object().SetPosition({0, -6});
    floor.SetPlane({{1, 0.5f}, {-1, 0.5f}, {10, 10}, {}});
    SpriteRenderer& figure = AddSquare(Root(), Red, 1);
    figure.Object().SetLocalScale({0.5f, 0.5f});
    Graphics::Screenshot();
    Graphics::ShowFrame();
    ASSERT_FALSE(Graphics::ShowFrame().isNew);

    for (int step = 1; step <= 3; ++step) {
        figure.Object().SetPosition({0.1f * static_cast<float>(step), 0});
        const Graphics::Shown shown = Graphics::ShowFrame();
        ASSERT_TRUE(shown.isNew);
        ASSERT_FALSE(shown.boxes.empty()) << "drawn in part";
        // The figure and the few floor tiles under it, not the forty triangles of the clouds behind.
        EXPECT_GT(shown.triangles, 2);
        EXPECT_LT(shown.triangles, 20);
        EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()))
            << "the kept picture is what a whole redraw draws";
    }

    // Where the floor does not reach, what lies behind it shows as before.
    figure.Object().SetPosition({4.5f, 3});
    // At x = 4.5 the floor's upper edge is at 4 - 4.5 / 2 = 1.75, below the figure's lower edge at
    // 2.75. This frame only brings the figure here; the next step, 4.8 pixels, is the one that is
    // measured.
    Graphics::ShowFrame();
    figure.Object().SetPosition({4.6f, 3});
    const Graphics::Shown uncovered = Graphics::ShowFrame();
    ASSERT_TRUE(uncovered.isNew);
    // Of each cloud the triangle on the figure's side of its diagonal, and not the other one, whose bounds reach the
    // box although it draws nothing there.
    EXPECT_GE(uncovered.triangles, 22) << "with the clouds behind";
    EXPECT_LT(uncovered.triangles, 40) << "without the clouds' triangles that miss the box";
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
}

// A shape drawn first spares its boxes the clearing only where it covers them without blending: through a
// translucent one, what a box showed before would show.
TEST_F(Render, ABoxUnderATranslucentShapeDrawnFirstIsClearedFirst) {
    AddSquare(Root(), Red.WithAlpha(0.5f)).Object().SetLocalScale({6, 6});
    SpriteRenderer& figure = AddSquare(Root(), Blue, 1);
    Graphics::Screenshot();
    Graphics::ShowFrame();
    ASSERT_FALSE(Graphics::ShowFrame().isNew);

    figure.Object().SetPosition({0.5f, 0.25f});
    const Graphics::Shown shown = Graphics::ShowFrame();
    ASSERT_TRUE(shown.isNew);
    EXPECT_FALSE(shown.boxes.empty()) << "drawn in part";
    // Had the box not been cleared, the blue left at the figure's old place would show through the
    // half transparent red, and the pictures would differ there.
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()))
        << "the kept picture is what a whole redraw draws";
}

// A box leaves out a triangle only where none of its pixels can be drawn: the kept picture is what a whole redraw
// makes while a figure steps by fractions of a pixel across the edges of slanted, thin and huge shapes, up to the
// picture's edges.
TEST_F(Render, AFigureSteppingAcrossSlantedThinAndHugeShapesLeavesTheKeptPictureWhole) {
    const struct {
        std::string_view what;
        Vec2 scale;
        // The shape's centre, where its diagonals cross, and the figure's first step, in units from the picture's
        // centre.
        Vec2 start;
    } shapes[] = {
        {"a slanted quad", {6, 4.2f}, {-0.25f, -0.25f}},
        {"a sliver", {9, 0.004f}, {-0.25f, -0.25f}},
        {"a quad of huge corners", {1e6f, 7e5f}, {-0.25f, -0.25f}},
        {"at the picture's corner", {6, 4.2f}, {4.75f, 4.75f}},
    };
    // The shapes strain the choice of triangles in different ways: at 48 pixels a unit the sliver
    // is 0.19 pixel thick and the huge quad 48 million pixels wide. The rotation keeps their edges
    // off the pixel rows.
    for (const auto& [what, scale, start] : shapes) {
        SpriteRenderer& shape = AddSquare(Root(), Green);
        shape.Object().SetLocalScale(scale);
        shape.Object().SetLocalRotation(17);
        shape.Object().SetPosition(start);
        SpriteRenderer& figure = AddSquare(Root(), Red, 1);
        figure.Object().SetLocalScale({0.25f, 0.25f});
        figure.Object().SetPosition(start);
        Graphics::Screenshot();
        Graphics::ShowFrame();
        int differing = 0;
        // Steps over a grid of 20 by 20 places, 0.61 pixel apart: step 45 is 5 across and 2 up, or
        // 3.05 and 1.22 pixels. Fractions that shift from step to step put the figure's edges at
        // many places within a pixel. The loop ends at the first difference, so one failure is
        // reported for a shape, not hundreds.
        for (int step = 0; step < 400 && differing == 0; ++step) {
            figure.Object().SetPosition(start + Vec2{static_cast<float>(step % 20), static_cast<float>(step / 20)} *
                                                    (0.61f / 48));
            // A step of less than a pixel may be held back; this call comes before the frame so
            // that it is shown now, and the kept picture is not compared while still at the place
            // before.
            Graphics::AnswerInput();
            Graphics::ShowFrame();
            const Bitmap kept = Graphics::ShownPicture();
            const Bitmap whole = Graphics::Screenshot();
            for (std::size_t i = 0; i < kept.Pixels().size(); ++i)
                differing += kept.Pixels()[i] == whole.Pixels()[i] ? 0 : 1;
            EXPECT_EQ(differing, 0) << what << ", step " << step;
        }
        shape.Object().SetActive(false);
        figure.Object().SetActive(false);
    }
}

TEST_F(Render, AmongEqualsTheLowerOneIsInFront) {
    // Both squares have order 0 and cover the origin, so the lower position decides, not which was
    // added first: red at -0.1 against blue at 0, then blue at -0.2.
    AddSquare(Root(), Red).Object().SetPosition({0, -0.1f});
    SpriteRenderer& blue = AddSquare(Root(), Blue);
    ExpectInFront(Red);
    blue.Object().SetPosition({0, -0.2f});
    ExpectInFront(Blue);
}

TEST_F(Render, PickingHitsWhatIsPaintedAlsoWhenMirrored) {
    SceneObject& object = Root().AddChild("Rack");
    object.SetLocalScale({-1, 1});
    object.Add<SpriteRenderer>(Sprite("furniture/ClothesRack")).SetPick({5, 0, 0, 255}, Layers::Furniture);
    camera.backgroundColor = Color::Clear();
    const Bitmap shot = camera.Render(480, 480)->Pixels();

    int hits = 0;
    // Every seventh pixel is tested; as 480 leaves 4 when divided by 7, the tested columns shift
    // from row to row instead of forming stripes.
    for (int i = 0; i < 480 * 480; i += 7) {
        const int row = i / 480;
        const Vec2 pixel{static_cast<float>(i % 480) + 0.5f, 479.5f - static_cast<float>(row)};
        const int alpha = shot.Pixels()[i].a;
        const bool isHit = camera.Pick(pixel, Layers::Furniture) != Nothing;
        hits += isHit ? 1 : 0;
        // Full alpha must be hit and alpha below 20 must not. What lies between is left open, as
        // smoothed edges and shadows are neither clearly painted nor bare.
        if (alpha == 255 || alpha < 20) ASSERT_EQ(isHit, alpha == 255) << pixel.x << ", " << pixel.y;
        ASSERT_EQ(camera.Pick(pixel, Layers::Items), Nothing);
    }
    EXPECT_GT(hits, 100);
    EXPECT_EQ(PickAt({-1.2f, 1.1f}), Nothing) << "the shadow is not part of it";
}

TEST_F(Render, APlaneIsSeamlessAndPickedAsItsParallelogram) {
    auto& floor = Root().AddChild("Floor").Add<SpriteRenderer>(Sprite("paint/Linoleum"));
    // The offset of 0.013 units is about 0.62 pixel, which keeps the tiles' seams off whole
    // pixels. The samples below are 0.96 pixel apart, so a line of background between two tiles
    // would be met.
    floor.Object().SetPosition({0.013f, -2.5f});
    floor.SetPlane({{1, 0.5f}, {-1, 0.5f}, {5, 5}, {-0.7f, 0.3f}});
    floor.SetPick({5, 0, 0, 255});
    const Bitmap shot = Graphics::Screenshot();
    for (float x = -2; x < 2; x += 0.02f) {
        for (float y = -1; y < 1; y += 0.02f)
            ASSERT_GT(ShownAt(shot, {x, y}).g, 180);
    }
    // The parallelogram's right corner is at about (5, 0), and its upper edge falls half a unit
    // for each unit outwards: at x = 4.5 it reaches only about 0.25 up, so (4.5, 1) lies outside
    // though within its bounds.
    EXPECT_NE(PickAt({4.5f, 0}), Nothing);
    EXPECT_EQ(PickAt({4.5f, 1}), Nothing);
}

TEST_F(Render, WhatStandsStillIsDrawnAsBeforeAndWhatChangesIsDrawnAnew) {
    auto& still = Root().AddChild("Still").Add<SpriteRenderer>(Sprite("paint/Checkerboard"));
    still.Object().SetPosition({-1.5f, 0});
    auto& moving = Root().AddChild("Moving").Add<SpriteRenderer>(Sprite("paint/Checkerboard"));
    const auto shown = [] {
        const Bitmap shot = Graphics::Screenshot();
        return std::vector(shot.Pixels().begin(), shot.Pixels().end());
    };
    const auto runs = [] { return Graphics::BuildFrame().Runs().size(); };
    const auto before = shown();
    const std::size_t runsBefore = runs();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(runs(), runsBefore) << "both share one paint, drawn or drawn again";

    const Vec2 middle = moving.WorldBounds().Center();
    moving.SetColor(Red);
    EXPECT_EQ(ShownAt(Graphics::Screenshot(), middle).g, 0);
    moving.Object().SetPosition({2, 0});
    const Bitmap moved = Graphics::Screenshot();
    EXPECT_EQ(ShownAt(moved, middle), ShownAt(moved, middle - Vec2{0, 3})) << "only the background is left";
    EXPECT_EQ(ShownAt(moved, middle + Vec2{2, 0}).g, 0);

    const Vec2 stillMiddle = still.WorldBounds().Center();
    const Color32 stillBefore = ShownAt(moved, stillMiddle);
    // Unless the still sprite differs from the background here, the checks below would pass even
    // if it vanished.
    ASSERT_NE(stillBefore, ShownAt(moved, stillMiddle - Vec2{0, 3}));
    camera.Object().SetPosition({0, 3});
    EXPECT_EQ(ShownAt(Graphics::Screenshot(), stillMiddle), stillBefore) << "the still one follows the camera";
    still.Object().SetActive(false);
    // Draws one picture in which the sprite has no place, so that next time there is nothing of it
    // in the picture before to copy.
    Graphics::Screenshot();
    still.Object().SetActive(true);
    EXPECT_EQ(ShownAt(Graphics::Screenshot(), stillMiddle), stillBefore) << "after a picture without it";
}

// Twins on two layers go through the same changes: one of each is drawn into a list that keeps the picture before,
// the other into a new list every time, and both lists must come out alike.
TEST_F(Render, WhatIsDrawnAgainFromThePictureBeforeIsWhatWouldBeDrawnAnew) {
    const std::array<Sprite, 4> art{Sprite("paint/Checkerboard"), Sprite("paint/Checkerboard/swatch"),
                                    Sprite("furniture/ClothesRack"), Sprite("trash/bottle")};
    const Material swapped = Material().WithColors(std::array{Color::Hex(0xe3a19f)}, std::array{Blue});
    const Sprite painted(Plain(48, Green));
    std::vector<std::array<SpriteRenderer*, 2>> twins(14);
    std::array<SortingGroup*, 2> groups{};
    for (int side = 0; side < 2; ++side) {
        SceneObject& shelf = Root().AddChild("Shelf");
        groups[side] = &shelf.Add<SortingGroup>(2);
        for (std::size_t i = 0; i < twins.size(); ++i) {
            const Sprite& sprite = i == 5 ? painted : art[i % art.size()];
            // Sprites 2, 5, 8 and 11 go under the group and the rest under the root, so both ways
            // of sorting are covered. Both sides are built in the same sequence, with the same
            // places and orders, as ties must fall alike.
            SceneObject& object = (i % 3 == 2 ? shelf : Root()).AddChild("Sprite");
            auto& renderer = object.Add<SpriteRenderer>(sprite, static_cast<int>(i % 4));
            object.SetPosition({static_cast<float>(i) * 0.6f - 4, static_cast<float>(i % 5) * 0.5f - 1});
            renderer.SetLayer(side == 0 ? Layers::Default : Layers::Portrait);
            if (i == 7) renderer.SetPlane({{1, 0.5f}, {-1, 0.5f}, {3, 2}, {0.2f, 0.1f}});
            twins[i][side] = &renderer;
        }
    }
    const auto sameLists = [](const DrawList& drawn, const DrawList& fresh) -> testing::AssertionResult {
        if (drawn.Vertices().size() != fresh.Vertices().size() || drawn.Runs().size() != fresh.Runs().size() ||
            !std::ranges::equal(drawn.Indices(), fresh.Indices())) {
            return testing::AssertionFailure() << "other sizes or indices";
        }
        for (std::size_t i = 0; i < drawn.Vertices().size(); ++i) {
            const DrawList::Vertex &a = drawn.Vertices()[i], &b = fresh.Vertices()[i];
            if (a.position != b.position || a.texel != b.texel || a.color != b.color) {
                return testing::AssertionFailure() << "vertex " << i;
            }
        }
        for (std::size_t i = 0; i < drawn.Runs().size(); ++i) {
            const DrawList::Run &a = drawn.Runs()[i], &b = fresh.Runs()[i];
            if (a.paint != b.paint || a.firstVertex != b.firstVertex || a.firstIndex != b.firstIndex) {
                return testing::AssertionFailure() << "run " << i;
            }
        }
        return testing::AssertionSuccess();
    };

    RandomGenerator random(7);
    // Lives through all pictures, so each can be drawn from the one before; `fresh` is made inside
    // the loop and has nothing to copy from.
    DrawList kept;
    Affine toPixels = Affine::From({240, 240}, 0, {48, 48});
    for (int picture = 0; picture < 1000; ++picture) {
        for (int changes = random.Range(0, 3); changes > 0; --changes) {
            // The upper bound is left out of a range of ints, so this index stays within `twins`,
            // and `what` runs from 0 to 11. All values are drawn before the loop over the sides,
            // so that both twins get the same ones.
            const auto& twin = twins[static_cast<std::size_t>(random.Range(0, static_cast<int>(twins.size())))];
            const int what = random.Range(0, 12);
            const Vec2 place{random.Range(-4.0f, 4.0f), random.Range(-3.0f, 3.0f)};
            const int choice = random.Range(0, 4);
            const std::array colors{Color::White(), Red, Red.WithAlpha(0.5f), Color::Clear()};
            for (std::size_t side = 0; side < twin.size(); ++side) {
                SpriteRenderer* renderer = twin[side];
                switch (what) {
                case 0: renderer->Object().SetPosition(place); break;
                case 1: renderer->SetColor(colors[choice]); break;
                case 2: renderer->Object().SetActive(!renderer->Object().IsActiveSelf()); break;
                case 3: renderer->SetSortingOrder(choice); break;
                case 4: choice < 2 ? renderer->SetOutline(Green, 2.0f + choice) : renderer->ClearOutline(); break;
                case 5: renderer->SetFlipX(choice < 2); break;
                case 6: renderer->SetMaterial(choice < 2 ? swapped : Material()); break;
                case 7: renderer->SetVisible(!renderer->IsVisible()); break;
                case 8: renderer->SetSprite(art[choice]); break;
                case 9: choice < 2 ? groups[side]->SetOutline(Green) : groups[side]->ClearOutline(); break;
                case 10: toPixels = Affine::From({240 + place.x, 240}, 0, {48, 48}); break;
                default: break;
                }
            }
            if (what == 11) {
                // A photo between two pictures, as a camera takes one.
                DrawList photo;
                photo.Reset({480, 480}, Color::Black());
                RenderQueue::Instance().DrawWorld(photo, toPixels, Layers::Default | Layers::Portrait);
            }
        }
        // Chosen once for both lists: about one picture in four is clipped, one in eight leaves
        // the world out, so that the next has an empty one before it, and one in eight is
        // narrower.
        const bool isClipped = random.Range(0, 4) == 0;
        const bool isSkipped = random.Range(0, 8) == 0;
        const Vec2i size{random.Range(0, 8) == 0 ? 400 : 480, 480};
        DrawList fresh;
        for (auto [list, layer] : {std::pair{&kept, Layers::Default}, {&fresh, Layers::Portrait}}) {
            list->Reset(size, Color::Black());
            if (isClipped) list->PushClip({{100, 50}, {380, 400}});
            if (!isSkipped) RenderQueue::Instance().DrawWorld(*list, toPixels, layer);
        }
        ASSERT_TRUE(sameLists(kept, fresh)) << "picture " << picture;
    }
}

// Shapes copied over join the run that is open, as shapes drawn anew would: behind an empty one, that run may be
// another than in the picture before.
TEST_F(Render, ACopiedShapeJoinsTheRunThatIsOpenNow) {
    const Sprite first("paint/Checkerboard");
    const Sprite second("trash/bottle");
    std::array<SpriteRenderer*, 3> row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i] = &Root().AddChild("Sprite").Add<SpriteRenderer>(i == 0 ? first : second, static_cast<int>(i));
    }
    row[1]->SetColor(Color::Clear());
    const auto runs = [] { return Graphics::BuildFrame().Runs().size(); };
    // The sprite in the middle is clear and adds no run, which leaves one for the first paint and
    // one for the last.
    EXPECT_EQ(runs(), 2);
    row[0]->SetSprite(second);
    // All three now share one paint. The first count draws the changed sprite anew, the second
    // finds it unchanged, and in both the last sprite must join its run.
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(runs(), 1);
    row[0]->SetSprite(first);
    EXPECT_EQ(runs(), 2);
}

TEST_F(Render, ReplacedColoursLeaveNoFringe) {
    // The reds of the two keys are 227 and 251, and that of blue is 0: a key left unreplaced in a
    // smoothed joint would show on the line below as red well above the limit of 90.
    const std::array sources{Color::Hex(0xe3a19f), Color::Hex(0xfbf0dc)};
    const std::array targets{Blue, Blue};
    auto& tiles = Root().AddChild("Tiles").Add<SpriteRenderer>(Sprite("paint/Checkerboard/swatch"));
    tiles.SetMaterial(Material().WithColors(sources, targets));
    const Bitmap shot = Graphics::Screenshot();

    // Across the smoothed joints between the tiles, where only their faint lines may show.
    for (float x = -1.2f; x < 1.2f; x += 0.02f)
        EXPECT_LT(ShownAt(shot, {x, 1.2f}).r, 90) << x;
    EXPECT_GT(ShownAt(shot, {-0.8f, 0.55f}).r, 150) << "the slab is no key";
}

TEST_F(Render, AGroupOutlineGoesAroundItsSpritesButNotBetweenThem) {
    SceneObject& pair = Root().AddChild("Pair");
    auto& group = pair.Add<SortingGroup>();
    pair.AddChild("Left").Add<SpriteRenderer>(Sprite("paint/Checkerboard")).Object().SetPosition({-1.5f, 0});
    pair.AddChild("Right").Add<SpriteRenderer>(Sprite("paint/Checkerboard"));
    const Bitmap before = Graphics::Screenshot();
    group.SetOutline(Green, 4);
    const Bitmap after = Graphics::Screenshot();

    // These points lie 0.04 units, about 2 pixels, outside the pair, well within an outline of 4.
    for (const Vec2 outside : {Vec2{-1.54f, 1}, {2.04f, 1}, {0, 2.04f}})
        EXPECT_EQ(ShownAt(after, outside), Green.ToColor32());
    // The first two points lie as far outside one sprite but inside the other, where an outline
    // around each would show; the last is 0.2 units, 9.6 pixels, off the pair and beyond the
    // outline.
    for (const Vec2 same : {Vec2{-0.04f, 1}, {0.54f, 1}, {2.2f, 1}})
        EXPECT_EQ(ShownAt(after, same), ShownAt(before, same));
}

TEST_F(Render, ACameraPictureKeepsTheMomentAndItsLayers) {
    SpriteRenderer& red = AddSquare(Root(), Red);
    AddSquare(Root(), Blue, 1).SetLayer(Layers::Markers);
    // Blue has the higher order, but its layer is left out by this mask, so it appears neither in
    // the photo nor in the screenshot after it.
    camera.cullingMask = Layers::Default;
    // Keeps what the camera sees at this call: red is destroyed before the photo is painted, and
    // must still be in it.
    const std::shared_ptr<Texture> photo = camera.Render(100, 100);
    red.Object().Destroy();

    // It is first painted while the frame that shows it is being drawn.
    Root().AddChild("Photo").Add<SpriteRenderer>(Sprite(photo, {0.5f, 0.5f}, 10));
    EXPECT_EQ(ShownAt(Graphics::Screenshot(), {}), Red.ToColor32());

    Screen::SetSaturation(0);
    const Color32 grey = ShownAt(Graphics::Screenshot(), {});
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 0);
}

TEST_F(Render, PanelsAreCrispClippedAndShareOneDrawCallWithTexturesAndSprites) {
    const auto glyphs = Plain(16, Red);
    DrawList list;
    list.Reset({100, 100}, Color::Black());
    list.PushClip({{0, 0}, {70, 100}});
    // The edge at 10.3 comes out at pixel 10 without a smoothed column: pixel 9 is black, 10 to 12
    // are the border of 3, and green begins at 13. On the right the clip ends it at 70, far before
    // 90.3.
    list.AddRoundedRect({{10.3f, 10}, {90.3f, 90}}, 20, Green, 3, Blue);
    list.AddTexture(glyphs, {{40, 40}, {56, 56}}, {{0, 0}, {16, 16}}, Color::White());
    list.AddSprite(Sprite("trash/bottle"), {{30, 15}, {50, 35}}, Color::White());
    list.PopClip();
    EXPECT_EQ(Graphics::DrawAndWait(list), 1);

    // Written after the list was drawn once: the same list must show the new texels when it is
    // drawn again.
    glyphs->Write(0, 8, Bitmap(16, 8, Color::White().ToColor32()));
    const Bitmap shot = Graphics::Rasterize(list);
    // The list counts upwards and bitmap rows downwards, so row 57 is y = 42, in the half of the
    // texture just painted white, and row 46 is y = 53, still red. At (12, 12) the rounded corner
    // leaves the background bare.
    const std::vector<std::pair<Vec2i, Color>> expected{
        {{9, 50}, Color::Black()}, {{10, 50}, Blue},           {{12, 50}, Blue},
        {{13, 50}, Green},         {{69, 50}, Green},          {{70, 50}, Color::Black()},
        {{48, 46}, Red},           {{48, 57}, Color::White()}, {{12, 12}, Color::Black()}};
    for (const auto& [at, color] : expected)
        EXPECT_LE(Difference(shot.At(at.x, at.y), color.ToColor32()), 2) << at.x << ", " << at.y;
}

TEST_F(Render, ANineSliceKeepsItsCornersWhenItIsStretched) {
    const Sprite card("ui/cards/keepsakes");
    const auto draw = [&](Vec2i size) {
        DrawList list;
        list.Reset(size, Color::Black());
        list.AddNineSlice(card, {{}, size.ToVec2()}, 1, Color::White());
        return Graphics::Rasterize(list);
    };
    const Bitmap plain = draw({520, 220});
    const Bitmap stretched = draw({300, 400});
    int worst = 0;
    for (int y = 0; y < 110; ++y) {
        for (int x = 0; x < 110; ++x) {
            // The second pair walks the opposite corner inwards from the last pixel; dividing by 4
            // keeps it to 28 by 28 pixels, against 110 by 110 in the first.
            worst = std::max({worst, Difference(plain.At(x, y), stretched.At(x, y)),
                              Difference(plain.At(519 - x / 4, 219 - y / 4), stretched.At(299 - x / 4, 399 - y / 4))});
        }
    }
    EXPECT_LE(worst, 8);
    EXPECT_EQ(stretched.At(200, 300), plain.At(300, 150));
}

// The atlas finds each run's place where the same paint stood in the list before, also where some came or went
// ahead of it, and never takes the place of a neighbour's.
TEST_F(Render, PaintsThatCameWentOrSwappedPlacesShowTheirOwnPictures) {
    const std::array colors{Red, Green, Blue, Color{1, 1, 0, 1}, Color{0, 1, 1, 1}};
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Color& color : colors)
        textures.push_back(Plain(4, color));
    // From one list to the next, 4 comes in front, then 4 and 0 go, then the rest turn around with
    // 0 back at the end, then 4 slips in second, and last they stand in plain order. All lists
    // draw from the same five textures.
    const std::vector<std::vector<int>> orders{{0, 1, 2, 3}, {4, 0, 1, 2, 3}, {1, 2, 3},
                                               {3, 2, 1, 0}, {3, 4, 2, 1, 0}, {0, 1, 2, 3, 4}};
    for (const std::vector<int>& order : orders) {
        DrawList list;
        list.Reset({static_cast<int>(order.size()), 1}, Color::Black());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Rect pixel = Rect::FromSize(Vec2i{static_cast<int>(i), 0}.ToVec2(), {1, 1});
            list.AddTexture(textures[order[i]], pixel, {{0, 0}, {4, 4}}, Color::White());
        }
        const Bitmap shot = Graphics::Rasterize(list);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(shot.At(static_cast<int>(i), 0), colors[order[i]].ToColor32()) << testing::PrintToString(order);
    }
}

TEST_F(Render, TheAtlasStartsOverAndGrowsWhenItIsFull) {
    const std::array colors{Red, Green, Blue};
    // Each round makes new textures, 1100 pixels a side, so the second round of two cannot use the
    // places of the first, and the last needs room for four at once. The fourth is red again, but
    // a texture of its own.
    for (const int count : {2, 2, 4}) {
        DrawList list;
        list.Reset({count, 1}, Color::Black());
        for (int i = 0; i < count; ++i) {
            const Rect pixel = Rect::FromSize(Vec2i{i, 0}.ToVec2(), {1, 1});
            list.AddTexture(Plain(1100, colors[i % 3]), pixel, {{0, 0}, {1100, 1100}}, Color::White());
        }
        const Bitmap shot = Graphics::Rasterize(list);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(shot.At(i, 0), colors[i % 3].ToColor32());
    }
}

} // namespace
} // namespace gleanwick
