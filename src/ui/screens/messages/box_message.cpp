/*
 * Builds a row of the phone's offer list, and the box picture and price text that the details
 * panel uses as well. A row reads its box once, when it is attached, so a later change of price or
 * money shows only after the list is built anew.
 */
#include "ui/screens/messages/box_message.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/stories/customer_story.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/hud/hover_info/box_seller.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/screens/dialogue/portraits.h"

#include <ranges>

namespace gleanwick {

namespace {

constexpr int TagsInList = 2;

} // namespace

// The lid comes second in the stack, so it lies over the box.
Widget BoxPicture(const ItemBox& box, float size) {
    const BoxPictures pictures = Game().boxManager->GetVisualSprite(box.visual);
    return Stack(Icon(std::string(pictures.box.Name()), size), Icon(std::string(pictures.lid.Name()), size)).Size(size);
}

std::string PriceLabel(const ItemBox& box) {
    return box.price == 0 || box.wasBought ? "-" : std::to_string(box.price);
}

// A bought box keeps the normal colour even when the money no longer covers its price, since
// nothing is left to pay.
Color PriceColor(const ItemBox& box) {
    return box.wasBought || Game().shopManager->HasMoney(box.price) ? Theme::TextColor : Theme::WarningTextColor;
}

void BoxMessage::OnAttach() {
    Handle<Locale> seller;
    Handle<SceneObject> tags;
    // Either widget ends up in the tags handle, but only the row is filled further down, as an
    // untagged box skips that loop.
    Widget theme = itemBox->tags.empty() ? Caption("Game/MixedBox") : Row().Gap(6);
    const StoryCharacter* sender = itemBox->story ? itemBox->story->mainCharacter : nullptr;
    Widget picture = sender ? Portrait(*sender, 92) : BoxPicture(*itemBox, 92);
    Tile("Offer",
         Row(picture,
             Column(Row(Label().Bold().MaxLines(1).Grow().As(seller), Icon("ui/coin", 32),
                        Label().Named("Price").Bold().Showing(PriceLabel(*itemBox)).TextColor(PriceColor(*itemBox)))
                        .Gap(Theme::SmallGap),
                    theme.As(tags))
                 .Gap(6)
                 .Grow())
             .Gap(12))
        .AlignX(Align::Stretch)
        .Padding({10, 6, 16, 10})
        .Silent()
        .As(button)
        .BuildInto(Object());

    // The seller and tags are filled in after BuildInto, which creates the objects behind both
    // handles.
    ShowSeller(*seller, *itemBox);
    for (ItemTag* tag : itemBox->tags | std::views::take(TagsInList)) {
        ItemInfoTag::Create(*tags).Initialize(*tag);
    }
}

void BoxMessage::Select() {
    button->SetChosen(true);
    AudioExtensions::PlayOnce(Game().audioManager->phoneSelectSfx);
}

void BoxMessage::Deselect() {
    button->SetChosen(false);
}

} // namespace gleanwick
