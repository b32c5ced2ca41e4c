#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Image;
class ItemRenderer;
class ItemTag;
class Locale;
class Plate;
class Text;
struct ChainScore;

/// A tag with the level that its chain reaches, counted from 1 as the player sees it.
class ItemInfoTag : public Component {
public:
    enum class Style {
        /// As wide as its column, and filled towards the next level.
        Bar,
        Small,
    };

    ItemTag* itemTag = nullptr;

    static ItemInfoTag& Create(SceneObject& parent, Style style = Style::Small);

    explicit ItemInfoTag(Style chipStyle) : style(chipStyle) {}

    /// Shows the level of the renderer's chain, or without one of the tag's longest. Answers it, counted from 0.
    int Initialize(ItemTag& tag, const ItemRenderer* renderer = nullptr);
    /// For a dragged item, the level that it would reach. Answers level plus fill.
    float RecalculateLevel(const ItemRenderer& renderer);
    void SetColor(Color color);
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
