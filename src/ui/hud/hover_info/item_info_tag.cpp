#include "ui/hud/hover_info/item_info_tag.h"

#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

constexpr int TopLevel = 7;

bool Wants(const GameEventInstance* event, const ItemTag* tag) {
    return event && std::ranges::count(event->info->itemTags, tag) > 0;
}

} // namespace

ItemInfoTag& ItemInfoTag::Create(SceneObject& parent, Style style) {
    return parent.AddChild("Tag").Add<ItemInfoTag>(style);
}

void ItemInfoTag::OnAttach() {
    const bool isBar = style == Style::Bar;
    const float size = isBar ? 34 : 27;
    const float fontSize = isBar ? 25 : 21;

    Widget chip = Row();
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

int ItemInfoTag::Initialize(ItemTag& tag, const ItemRenderer* renderer) {
    itemTag = &tag;
    Object().name = tag.name;
    text->SetTermOnce(tag.LocaID());
    text->TextElement().SetColor(tag.textColor);
    lvlText->SetColor(tag.textColor);
    icon->SetSprite(tag.icon);
    SetColor(tag.color);
    ShowEventArrow(Wants(Game().gameEventManager->Today(), &tag));

    const ShopScoreManager& score = *Game().shopScoreManager;
    if (!renderer) return ShowScore({score.GetScoreForTag(&tag)});
    const int level = score.GetScoreForTag(&tag, *renderer);
    return ShowScore({level, level < TopLevel ? score.GetScoreFillForTag(&tag, *renderer) : 0});
}

float ItemInfoTag::RecalculateLevel(const ItemRenderer& renderer) {
    ShopScoreManager& manager = *Game().shopScoreManager;
    const ChainScore score = renderer.isDragging ? manager.CalculateScoreForDraggedTag(itemTag)
                                                 : ChainScore{manager.GetScoreForTag(itemTag, renderer),
                                                              manager.GetScoreFillForTag(itemTag, renderer)};
    return static_cast<float>(ShowScore(score)) + score.fill;
}

int ItemInfoTag::ShowScore(ChainScore score) {
    const int level = std::min(score.level, TopLevel);
    lvlText->SetText(std::to_string(level + 1));
    if (fill) fill->fillAmount = score.fill;
    return level;
}

void ItemInfoTag::SetColor(Color color) {
    background->color = fill ? Palette::Lighter(color, 0.55f) : color;
    if (fill) fill->color = color;
}

void ItemInfoTag::ShowTomorrowsUp() {
    Log::Info("{}", itemTag->LocaID());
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
