#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace gleanwick {

class Image;
class ItemRenderer;
class ItemTag;
class Locale;
class Plate;
class Text;
class Members;
struct ChainScore;

/// The colours of a chip at each level from 0 to 7. An empty list leaves that part in the tag's own colour.
struct ItemInfoTagColors {
    std::vector<Color> levelColors;
    std::vector<Color> levelFillColors;
    std::vector<Color> levelTextColors;

    void Describe(Members& members);
};

/// A tag with the level that its chain reaches, counted from 1 as the player sees it.
class ItemInfoTag : public Component {
public:
    enum class Style {
        /// As wide as its column, and filled towards the next level.
        Bar,
        Small,
    };

    ItemTag* itemTag = nullptr;
    /// Background, fill and text, by level. A chip with a fill has eight fill colours.
    std::vector<Color> levelColors;
    std::vector<Color> levelFillColors;
    std::vector<Color> levelTextColors;

    /// Takes the level colours of its style from the game's data.
    static ItemInfoTag& Create(SceneObject& parent, Style style = Style::Small);
    static const ItemInfoTagColors& ColorsOf(Style style);

    explicit ItemInfoTag(Style chipStyle) : style(chipStyle) {}

    /// Shows the level of the renderer's chain, or without one of the tag's longest. Answers it, counted from 0.
    int Initialize(ItemTag& tag, const ItemRenderer* renderer = nullptr);
    /// For a dragged item, the level that it would reach. Answers level plus fill.
    float RecalculateLevel(const ItemRenderer& renderer);
    void SetColor(Color color);
    Color BackgroundColor() const;
    /// None for a chip without a fill.
    std::optional<Color> FillColor() const;
    /// The colours of the shown level.
    void ShowLevelColors(int level);
    /// The arrow that says an event wants the tag.
    void ShowEventArrow(bool show);
    /// The arrow follows tomorrow's event, not today's.
    void ShowTomorrowsUp();

    /// The pointer is over the chip.
    void MouseEnter();
    void MouseExit();
    void ShowContributions();
    void HideContributions() {}
    void Cleanup() {}

    bool mouseEntered = false;

private:
    void OnAttach() override;

    int ShowScore(ChainScore score);

    Style style;
    Handle<Plate> background;
    Handle<Plate> fill;
    Handle<Image> icon;
    Handle<Locale> text;
    Handle<Text> lvlText;
    Handle<SceneObject> eventUpArrow;
};

} // namespace gleanwick
