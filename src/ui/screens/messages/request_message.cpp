/*
 * Builds a request's row in the list and the panel beside it. The row holds its request by
 * reference, so the request must outlive the row, and a change to its unread mark shows only after
 * UpdateBobbles. The panel keeps no state and is built from scratch for each request shown.
 */
#include "ui/screens/messages/request_message.h"

#include "customers/stories/story_character.h"
#include "customers/stories/story_request.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "ui/controls/widgets.h"
#include "ui/screens/dialogue/portraits.h"
#include "ui/screens/messages/box_message.h"

namespace gleanwick {
namespace {

/// One item that would do.
const Item* ExampleOf(const BuyInfo& wish) {
    // Later lines override earlier ones: a tag that has items beats a group, and a group beats a
    // single item. A tag without items leaves the earlier choice in place. A group must hold at
    // least one item.
    Item* item = wish.item;
    if (wish.itemGroup) item = wish.itemGroup->items.front();
    if (wish.tag && !wish.tag->GetItemsWithTag(true).empty()) item = wish.tag->GetItemsWithTag(true).front();
    // The first item of the same type stands for the choice; a wish that names nothing gives null.
    return item ? item->GetAllItemsOfType().front() : nullptr;
}

Widget WantedThing(const StoryRequest& request) {
    const auto show = [item = ExampleOf(request.GetBuyInfo())](Image& image) {
        // Without an example the thumbnail stays as built, and the heading still names the wish.
        if (item) image.SetSprite(item->sprite, item->GetItemMaterialForCanvas());
    };
    return Well(Row(Thumbnail(132).Edit<Image>(show),
                    Column(Caption("Game/RequestWanted"), Heading(request.ItemLocaID()).Named("Wanted"),
                           Paragraph("Game/RequestHint").FontSize(Theme::SmallTextSize))
                        .Gap(4)
                        .Grow())
                    .Gap(24))
        .Tint(Palette::Cream)
        .Padding(20);
}

} // namespace

void RequestMessage::OnAttach() {
    const StoryCharacter& sender = *request.MainCharacter();
    Tile("Request", Row(Portrait(sender, 96).With(Badge().As(newBobble)),
                        Column(Label(sender.LocaID()).MaxLines(1),
                               Paragraph(request.MessageLocaID()).FontSize(Theme::SmallTextSize).MaxLines(2))
                            .Gap(2)
                            .Grow()))
        .AlignX(Align::Stretch)
        .Padding({12, 14, 16, 12})
        .As(button)
        .BuildInto(Object());
    // The badge has to match from the start, since a row may be built for a request already read.
    UpdateBobbles();
}

void RequestMessage::UpdateBobbles() {
    newBobble->SetActive(request.unread);
}

Widget RequestDetails(const StoryRequest& request) {
    const StoryCharacter& sender = *request.MainCharacter();
    return Column(Row(Thumbnail(330, std::string(sender.visuals.normal.Name())).Width(190),
                      Column(Heading(sender.LocaID()).Named("Sender").MaxLines(1), Paragraph(request.MessageLocaID()))
                          .Gap(Theme::SmallGap)
                          .Grow())
                      .Gap(24)
                      .Grow(),
                  WantedThing(request))
        .Padding(24)
        .OnPlate(StoryPanelColor, {.radius = 22, .lip = 0});
}

} // namespace gleanwick
