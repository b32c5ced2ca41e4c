#include "ui/menus/title_picture.h"

#include "customers/looks/npc_visual_definition.h"
#include "engine/canvas/element.h"
#include "engine/io/asset_files.h"
#include "engine/render/ambient_clock.h"
#include "engine/render/screen.h"
#include "ui/controls/look_image.h"
#include "ui/controls/widgets.h"

#include <numbers>

namespace gleanwick {
namespace {

constexpr float UnitsPerCell = 60;

/// A picture or a person with its pivot on a point of the street: x and y in cells, z in world units.
struct Prop {
    std::string picture;
    std::optional<NpcVisualDefinition> person;
    Vec3 at;
    float scale = 1;
    bool mirrored = false;

    void Describe(Members& members) {
        std::vector<float> point{0, 0, 0};
        members("picture", picture);
        members("person", person);
        members("at", point);
        members("scale", scale);
        members("mirrored", mirrored);
        members.Check(point.size() == 3, "at", "needs x, y and z");
        at = {point[0], point[1], point[2]};
    }
};

Widget OnStreet(const Prop& prop) {
    constexpr LookView whole;
    const Rect bounds =
        prop.person ? Rect::Around(whole.centre, {whole.height, whole.height}) : Sprite(prop.picture).Bounds();
    const Vec2 size = bounds.Size() * UnitsPerCell * prop.scale;
    const Vec2 place{prop.at.x - prop.at.y, (prop.at.x + prop.at.y) / 2 + prop.at.z};
    Widget figure = prop.person ? Widget("Person").Then([look = *prop.person](SceneObject& object) {
        object.Add<LookImage>().ApplyLookState(look, CustomerLookLayerState::Normal);
    })
                                : Art(prop.picture);
    return figure.Size(size.x, size.y)
        .At(Anchors::Center, place * UnitsPerCell)
        .Pivot(-bounds.min / bounds.Size())
        .Then([mirrored = prop.mirrored](SceneObject& object) { object.SetLocalScale({mirrored ? -1.0f : 1.0f, 1}); });
}

/// Floats the street up and down. It is ambient motion, which moves on the beat with the clouds, so that it never needs
/// a picture of its own, and its element shows it at whole pixels. Each step redraws all of its box, so it floats
/// slowly, two pixels of the screen at a time.
class Floating : public Component {
public:
    void Update() override {
        clock.Advance(Screen::IsUnattended());
        const double phase = clock.Seconds() / Period * 2 * std::numbers::pi;
        const double perUnit = std::abs(Element::Of(Object()).LocalToScreen().yAxis.y);
        const double pixels = Height / 2 * (1 - std::cos(phase)) * perUnit;
        const Vec2 place{0, perUnit > 0 ? static_cast<float>(std::round(pixels / Step) * Step / perUnit) : 0};
        if (place != Object().LocalPosition()) Object().SetLocalPosition(place);
    }

private:
    static constexpr double Period = 8; // seconds
    static constexpr double Height = 10;
    static constexpr double Step = 2; // pixels

    AmbientClock clock;
};

void Float(SceneObject& object) {
    object.Add<Floating>();
    Element::Of(object).isDrawnAsOnePicture = true;
    Element::Of(object).isAmbient = true;
}

Widget Lettering(std::string word, float size, Color color) {
    const auto line = [&](Color ink) {
        return Widget("Lettering")
            .Add<Text>(word)
            .Bold()
            .FontSize(size)
            .TextColor(ink)
            .Outlined(Palette::Ink, 7)
            .Centered();
    };
    // The dark copy below gives the letters a lip, as the panels have.
    return Stack(line(Palette::Ink).MayOverlap().Then([](SceneObject& lip) { lip.SetLocalPosition({0, -8}); }),
                 line(color))
        .Height(size * 1.02f);
}

} // namespace

Widget GameTitle() {
    return Column(
               Lettering("Gleanwick", 118, Palette::Cream).MayOverlap(),
               Lettering("Goods", 150, Palette::Gold).MayOverlap(),
               Chip("Menu/Tagline", Palette::Rose).FontSize(Theme::TextSize).Padding({26, 8}).AlignSelf(Align::Center))
        .Named("GameTitle")
        .Gap(4)
        .Then([](SceneObject& title) { Element::Of(title).isDrawnAsOnePicture = true; });
}

Widget TitlePicture() {
    Widget street("Street");
    for (const Prop& prop : AssetFiles::Read<std::vector<Prop>>("data/title_picture.json"))
        street.With(OnStreet(prop));
    return street.At({0.675f, 0.5f}, {0, -440}).Then(Float);
}

} // namespace gleanwick
