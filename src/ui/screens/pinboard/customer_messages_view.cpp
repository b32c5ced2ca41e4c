/*
 * Shows one of two views at a time: the contacts the player has met, or the history of one of
 * them. Opening starts at the contacts, a click on a tile leads to the history, and back returns
 * to the contacts or, from there, raises an event for the owner. Tiles and text boxes are built
 * anew from the story data whenever their view is shown, so progress in a story appears the next
 * time. What a character has to tell comes from the first of its stories.
 */
#include "ui/screens/pinboard/customer_messages_view.h"

#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "input/navigation/navigation_group.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/show_when.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/screens/dialogue/portraits.h"
#include "ui/screens/dialogue/text_box.h"
#include "ui/screens/pinboard/pinboard_parts.h"

namespace gleanwick {
namespace {

bool HasBeenMet(const StoryCharacter& character) {
    // The test for an empty list must come before `front()`. `CustomerMessage` and `ShowHistory`
    // call `front()` without a test of their own and rely on this one having let the character
    // through. Just the first story counts: a character whose second story alone had started would
    // not be listed.
    return !character.IsPlayer() && !character.stories.empty() && character.stories.front()->WasStarted();
}

Widget LikedTags(const StoryCharacter& character) {
    // The tags are created on a scene object, so they wait for the row that `Then` hands over.
    return Wrap().Named("Likes").Then([&character](SceneObject& row) {
        for (ItemTag* tag : character.likes) {
            ItemInfoTag::Create(row).Initialize(*tag);
        }
    });
}

Widget CharacterHeader(const StoryCharacter& character) {
    // A character without a normal portrait falls back to its `uiSprite`.
    const Sprite figure = character.visuals.normal ? character.visuals.normal : character.uiSprite;
    return Column(Well(Thumbnail(330, std::string(figure.Name())).AlignSelf(Align::Center)).Centered(),
                  Title(character.LocaID()), Caption(character.pronouns).Centered(),
                  Paragraph(character.DescriptionLocaID()).Centered().MaxLines(5),
                  LikedTags(character).AlignX(Align::Center))
        .Gap(12);
}

} // namespace

void CustomerMessagesView::OnAttach() {
    // Both views are built here once and share one navigation group and one back handler; later
    // calls just switch them and refill their contents.
    Column(Row(PageBackButton().OnClick(this, &CustomerMessagesView::HandleBackButton),
               PageTitle("ui/pinboard/chat", "Game/PinboardRegulars")),
           PinnedNote(Column(Column(Icon("ui/pinboard/chat", 160).AlignSelf(Align::Center),
                                    Paragraph("Game/PinboardNoRegulars").Centered())
                                 .AlignY(Align::Center)
                                 .Grow()
                                 .As(noCustomers),
                             Scroll(Grid(2).Named("Contacts").Gap(16).As(customersContent))))
               .Grow()
               .As(customersView),
           Row(PinnedNote(Stack().Named("Character").As(characterHeader)).Width(460),
               PinnedNote(Scroll(Column().Named("History").Gap(12).As(messagesContent))
                              .Add<VerticalScrollController>()
                              .As(messagesScroll),
                          Palette::Lighter(Palette::Sky, 0.7f))
                   .With(Stack(ActionGlyph("Interface/RightStick"))
                             .At(Anchors::BottomRight, {14, -12})
                             .MayOverlap()
                             .Add<ShowForInputType>(InputType::Gamepad))
                   .Grow())
               .Gap(26)
               .AlignY(Align::Stretch)
               .Grow()
               .As(messagesView))
        .Gap(26)
        .Appears(Entrance::Fade)
        .Navigable()
        .As(customersNavigationGroup)
        .OnBack(this, &CustomerMessagesView::HandleBackButton)
        .BuildInto(Object());
}

Widget CustomerMessagesView::CustomerMessage(const StoryCharacter& character) {
    Widget name = Row(Heading(character.LocaID()).Grow());
    // The tick stands for a finished story: the last conversation of the first story has played.
    // The story needs at least one conversation for `back()` to be valid.
    if (character.stories.front()->conversations.back().HasPlayed()) name.With(Icon("ui/tick").Named("Checkmark"));
    // The click holds the character by reference, so the character must outlive its tile.
    return Tile(character.name,
                Row(Portrait(character, 150),
                    Column(name, Caption(character.DescriptionLocaID()).MaxLines(2), LikedTags(character))
                        .Gap(Theme::SmallGap)
                        .Grow())
                    .Gap(20))
        .Padding(16)
        .OnClick(this, [this, &character] { ShowMessages(character); });
}

void CustomerMessagesView::Open() {
    Object().SetActive(true);
    ShowCustomers();
}

void CustomerMessagesView::Close() {
    Object().SetActive(false);
    // Nothing is lost by clearing both views, since `Open` builds the contacts again and a click
    // the history.
    customersContent->DestroyChildren();
    messagesContent->DestroyChildren();
}

void CustomerMessagesView::HandleBackButton() {
    // From the contacts, the page doesn't close itself but leaves that to whoever listens to the
    // event.
    if (!messagesView->IsActiveSelf()) return OnBackButtonPressed.Raise();
    ShowCustomers();
    PinboardUISounds::ClosePinboardMainMenuElement();
}

void CustomerMessagesView::ShowCustomers() {
    messagesView->SetActive(false);
    customersView->SetActive(true);
    messagesContent->DestroyChildren();
    // Without this, a second call would list each contact twice.
    customersContent->DestroyChildren();
    const std::vector<StoryCharacter*>& all = StoryCharacter::GetAllCharacters();
    for (const StoryCharacter* character : all) {
        if (HasBeenMet(*character)) CustomerMessage(*character).Build(*customersContent);
    }
    // Uses the same test as the loop, so the note shows exactly when no tile was built, also when
    // there are no characters at all.
    noCustomers->SetActive(std::ranges::none_of(all, [](const auto* character) { return HasBeenMet(*character); }));
    // The tiles are new, so the group has to take them in before one of them is selected.
    customersNavigationGroup->UpdateDynamicButtons(*customersContent);
    customersNavigationGroup->SelectFirstFrom(*customersContent);
}

void CustomerMessagesView::ShowMessages(const StoryCharacter& character) {
    customersView->SetActive(false);
    messagesView->SetActive(true);
    characterHeader->DestroyChildren();
    CharacterHeader(character).Build(*characterHeader);
    ShowHistory(character);
    // As in any chat, the latest lines are in view.
    messagesScroll->SetVerticalNormalizedPosition(0);
}

void CustomerMessagesView::ShowHistory(const StoryCharacter& character) {
    messagesContent->DestroyChildren();
    const CustomerStory& story = *character.stories.front();
    bool isFirst = true;
    for (const StoryConversation& conversation : story.conversations) {
        // Skipped conversations must not reach the exchange below. If the first is unplayed and
        // the next two are played, the second still counts as the first shown, and one divider
        // appears, before the third.
        if (!conversation.IsSpoken() || !story.WasConversationPlayed(&conversation)) continue;
        // The exchange yields true just once, so a divider goes before each shown conversation
        // except the first.
        if (!std::exchange(isFirst, false)) {
            Stack(Divider().Tint(Palette::Sky)).Named("Divider").Padding({0, 14}).Build(*messagesContent);
        }
        for (const StoryLine& line : conversation.lines) {
            // Lines are tested one by one, as a played conversation may hold lines that were not.
            if (story.WasLinePlayed(line)) TextBox::Of(line).Build(*messagesContent);
        }
    }
}

} // namespace gleanwick
