/*
 * Makes the chip for one item tag, with its icon, name, level and an arrow for events that want
 * it. Create adds the chip and hands it the colour lists of its style; Initialize must follow,
 * because it sets the tag that the scores and colours are looked up by. Initialize and
 * RecalculateLevel both pass a score to ShowScore and return a rank, by which the caller can sort
 * its chips. The bar style also has a fill for the progress within a level, and an empty `fill`
 * handle marks the small style.
 */
#include "ui/hud/hover_info/item_info_tag.h"

#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"
#include "engine/io/members.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

// Levels count from 0, so there are 8 of them, and the chip shows them as 1 to 8.
constexpr int TopLevel = 7;
constexpr std::size_t LevelCount = TopLevel + 1;

struct ChipColors {
    ItemInfoTagColors bar;
    ItemInfoTagColors small;

    void Describe(Members& members) {
        members("bar", bar, Required);
        members("small", small, Required);
        // Elsewhere an empty list is allowed, but the bar must name its fill colours, so its count
        // is checked without that exception.
        members.Check(bar.levelFillColors.size() == LevelCount, "bar", "needs a fill colour for each level");
    }
};

RunLocal<std::optional<ChipColors>> chipColors;

// An empty list means that the style has no colours of its own, and the fallback is used. A level
// past the end takes the last colour, which keeps the index in range.
Color OfLevel(const std::vector<Color>& colors, int level, Color fallback) {
    return colors.empty() ? fallback : colors[std::min(static_cast<std::size_t>(level), colors.size() - 1)];
}

// Without an event nothing is wanted, so callers may pass on a day that has none.
bool Wants(const GameEventInstance* event, const ItemTag* tag) {
    return event && std::ranges::count(event->info->itemTags, tag) > 0;
}

} // namespace

void ItemInfoTagColors::Describe(Members& members) {
    members("levelColors", levelColors);
    members("levelFillColors", levelFillColors);
    members("levelTextColors", levelTextColors);
    for (const auto& [name, list] :
         {std::pair{"levelColors", &levelColors}, std::pair{"levelFillColors", &levelFillColors},
          std::pair{"levelTextColors", &levelTextColors}}) {
        // Either no colours or exactly 8: a shorter list would otherwise go unnoticed, because
        // OfLevel repeats the last colour.
        members.Check(list->empty() || list->size() == LevelCount, name, "need one colour for each level");
    }
}

const ItemInfoTagColors& ItemInfoTag::ColorsOf(Style style) {
    // The file is read when the first chip asks for its colours, and both styles are then served
    // from that one result.
    if (!*chipColors) *chipColors = AssetFiles::Read<ChipColors>("data/scene/tag_chips.json");
    return style == Style::Bar ? (*chipColors)->bar : (*chipColors)->small;
}

ItemInfoTag& ItemInfoTag::Create(SceneObject& parent, Style style) {
    ItemInfoTag& chip = parent.AddChild("Tag").Add<ItemInfoTag>(style);
    const ItemInfoTagColors& colors = ColorsOf(style);
    // The lists have to be in place before Initialize, which picks the first colours from them.
    chip.levelColors = colors.levelColors;
    chip.levelFillColors = colors.levelFillColors;
    chip.levelTextColors = colors.levelTextColors;
    return chip;
}

void ItemInfoTag::OnAttach() {
    const bool isBar = style == Style::Bar;
    const float size = isBar ? 34 : 27;
    const float fontSize = isBar ? 25 : 21;

    Widget chip = Row();
    // Only the bar gets a fill, and the methods below test the handle before they use it. It is
    // added first, so that the icon and the text come on top.
    if (isBar) chip.With(Stack().OnPlate(Palette::Sage, PlateShape::Flat(1000)).Fill(Theme::Outline).As(fill));
    chip.With(Icon({}, size).As(icon))
        .With(Label().FontSize(fontSize).Bold().MaxLines(1).Grow().As(text))
        .With(Icon("ui/arrow_up", size - 6).As(eventUpArrow).Hidden())
        .With(Stack(Label().FontSize(fontSize - 3).Bold().Centered().As(lvlText))
                  .Size(size)
                  .OnPlate(Palette::Cream, {.radius = 1000, .outline = 2, .lip = 0}))
        .Gap(6)
        .Padding(isBar ? Insets{12, 7, 8, 7} : Insets{9, 5, 6, 5})
        .OnPlate(Palette::Sage, PlateShape::Pill())
        .OnHover(this, &ItemInfoTag::MouseEnter, &ItemInfoTag::MouseExit)
        .As(background)
        .BuildInto(Object());
}

// Returns the level shown, from 0 to 7, for sorting. With a renderer the score is that of the tag
// for this item; without one it is that of the tag alone.
int ItemInfoTag::Initialize(ItemTag& tag, const ItemRenderer* renderer) {
    itemTag = &tag;
    Object().name = tag.name;
    text->SetTermOnce(tag.LocaID());
    icon->SetSprite(tag.icon);
    ShowEventArrow(Wants(Game().gameEventManager->Today(), &tag));

    const ShopScoreManager& score = *Game().shopScoreManager;
    if (!renderer) return ShowScore({score.GetScoreForTag(&tag)});
    const int level = score.GetScoreForTag(&tag, *renderer);
    // At the top level there is nothing left to fill towards, so the bar stays empty.
    return ShowScore({level, level < TopLevel ? score.GetScoreFillForTag(&tag, *renderer) : 0});
}

float ItemInfoTag::RecalculateLevel(const ItemRenderer& renderer) {
    ShopScoreManager& manager = *Game().shopScoreManager;
    // A dragged item is scored anew for where it is held, while one that stands still is looked
    // up.
    const ChainScore score = renderer.isDragging ? manager.CalculateScoreForDraggedTag(itemTag)
                                                 : ChainScore{manager.GetScoreForTag(itemTag, renderer),
                                                              manager.GetScoreFillForTag(itemTag, renderer)};
    // The fill ranks chips within a level: level 3 filled by half gives 3.5, ahead of 3.2 and
    // behind any chip of level 4.
    return static_cast<float>(ShowScore(score)) + score.fill;
}

int ItemInfoTag::ShowScore(ChainScore score) {
    // A score above the top is cut off: level 9 becomes 7 and is shown as 8. The colours and the
    // returned rank use the cut value too.
    const int level = std::min(score.level, TopLevel);
    lvlText->SetText(std::to_string(level + 1));
    ShowLevelColors(level);
    if (fill) fill->fillAmount = score.fill;
    return level;
}

void ItemInfoTag::ShowLevelColors(int level) {
    const Color tagColor = itemTag ? itemTag->color : Palette::Sage;
    // Without a colour of its own, the bar's background is a lighter shade of the tag's colour, so
    // that the fill in the full colour stands out against it.
    SetColor(OfLevel(levelColors, level, fill ? Palette::Lighter(tagColor, 0.55f) : tagColor));
    if (fill) fill->color = OfLevel(levelFillColors, level, tagColor);
    const Color textColor = OfLevel(levelTextColors, level, itemTag ? itemTag->textColor : Theme::TextColor);
    text->TextElement().SetColor(textColor);
    lvlText->SetColor(textColor);
}

void ItemInfoTag::SetColor(Color color) {
    background->color = color;
}

Color ItemInfoTag::BackgroundColor() const {
    return background->color;
}

std::optional<Color> ItemInfoTag::FillColor() const {
    // Small chips have no fill, so the caller gets no colour for them.
    return fill ? std::optional(fill->color) : std::nullopt;
}

void ItemInfoTag::ShowTomorrowsUp() {
    Log::Info("{}", itemTag->LocaID());
    // Uses the same arrow that Initialize sets for today's event, so this replaces that sign until
    // Initialize runs again.
    ShowEventArrow(Wants(Game().gameEventManager->Tomorrow(), itemTag));
}

void ItemInfoTag::MouseEnter() {
    mouseEntered = true;
    ShowContributions();
}

void ItemInfoTag::MouseExit() {
    mouseEntered = false;
    HideContributions();
}

void ItemInfoTag::ShowContributions() {
    if (!itemTag) Log::Error("Item tag is null in 'ShowContributions'");
}

void ItemInfoTag::ShowEventArrow(bool show) {
    eventUpArrow->SetActive(show);
}

} // namespace gleanwick
