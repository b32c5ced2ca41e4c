/*
 * Lays out one panel once and refills it for each box it is shown. Show empties the picture, tag
 * and item holders before it builds into them, so nothing of the former box stays. Buying is not
 * done here: the button raises onBuy, and the listener must know which box was shown.
 */
#include "ui/screens/messages/box_details.h"

#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"
#include "ui/hud/hover_info/box_seller.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/screens/messages/box_message.h"

#include <ranges>

namespace gleanwick {

namespace {

constexpr Color infoPanelColor = Palette::Lighter(Palette::Sky, 0.6f);
/// With the count of the rest they fill two rows.
constexpr int PreviewCount = 9;
constexpr int PreviewColumns = 5;

Widget PreviewTile(Widget content) {
    return Well(std::move(content)).Tint(Palette::Cream).Height(112).Padding(0).Centered();
}

} // namespace

void BoxDetails::OnAttach() {
    Column(Row(Stack().Size(124).As(picture),
               Column(Heading().MaxLines(1).As(boxNameText), Wrap().Gap(6).As(tagHolder)).Gap(Theme::SmallGap).Grow()),
           Paragraph().MaxLines(4).As(boxMessageText), Grid(PreviewColumns).Named("Items").Gap(10).As(boxItemPreviews),
           Spacer(),
           Row(Pill(PriceTag().As(moneyText)), Spacer(),
               Button("Buy", "General/BuyBoxButton")
                   .Primary()
                   .Silent()
                   .MinWidth(260)
                   .As(buybutton)
                   .OnClick(this, [this] { onBuy.Raise(); })))
        .Padding({24, 16, 24, 24})
        .OnPlate(infoPanelColor, {.radius = 22, .lip = 0})
        .As(infoPanel)
        .BuildInto(Object());
}

void BoxDetails::Show(const ItemBox& box) {
    infoPanel->color = box.IsStoryBox() ? StoryPanelColor : infoPanelColor;
    picture->DestroyChildren();
    // A story without a main character falls back to the box picture, just as a box without a
    // story does.
    const StoryCharacter* sender = box.story ? box.story->mainCharacter : nullptr;
    (sender ? Thumbnail(124, std::string(sender->visuals.normal.Name())) : BoxPicture(box, 124)).Build(*picture);
    ShowSeller(*boxNameText, box);
    // A box without a message gets a default-constructed one, so that SetText runs for it too.
    box.message.value_or(BoxMessageData{}).SetText(*boxMessageText);

    tagHolder->DestroyChildren();
    if (box.tags.empty()) Caption("Game/MixedBox").Build(*tagHolder);
    // Every tag is shown here, whereas the list's row stops at two.
    for (ItemTag* tag : box.tags) {
        ItemInfoTag::Create(*tagHolder).Initialize(*tag);
    }
    ShowItems(box);

    moneyText->SetText(PriceLabel(box));
    moneyText->SetColor(PriceColor(box));
    // A free box is claimed rather than bought; its price label is a dash.
    buybutton->SetTerm(box.price == 0 ? "General/Claim" : "General/BuyBoxButton");
}

void BoxDetails::ShowItems(const ItemBox& box) {
    boxItemPreviews->DestroyChildren();
    for (const Item* item : box.items | std::views::take(PreviewCount)) {
        const auto show = [item](Image& image) { image.SetSprite(item->sprite, item->GetItemMaterialForCanvas()); };
        PreviewTile(Thumbnail(88).Edit<Image>(show)).Build(*boxItemPreviews);
    }
    // The signed size matters: with 4 items the difference is -5 and no tile is added, where an
    // unsigned one would wrap to a huge number. With 12 items the tile reads +3.
    if (const auto more = std::ssize(box.items) - PreviewCount; more > 0) {
        PreviewTile(Heading().Showing(fmt::format("+{}", more))).Named("More").Build(*boxItemPreviews);
    }
}

} // namespace gleanwick
