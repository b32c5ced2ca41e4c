/*
 * Shows the photos of the story characters and lets the player pick one for a frame on the
 * pinboard. A click on a frame opens the album in selection mode and records that frame; a click
 * on an earned photo then sets the frame's image and closes the album. Opened as a mere
 * collection, the album has the same photos without buttons. The frames themselves write their
 * character to the save and read it back at game start.
 */
#include "ui/screens/pinboard/photo_collection.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "engine/canvas/scroll_view.h"
#include "input/navigation/navigation_group.h"
#include "localisation/terms/locale.h"
#include "ui/screens/dialogue/portraits.h"
#include "ui/screens/pinboard/pinboard_parts.h"

namespace gleanwick {
namespace {

constexpr const char* defaultSprite = "ui/pinboard/no_photo";

// The caption depends on unlockPhotoAfter, while the picture depends on whether the story is
// finished. The two are tested apart, so neither tells the state of the other.
std::string NameOnPhoto(const StoryCharacter& character) {
    return character.unlockPhotoAfter.HasPlayed() ? character.PhotoCaption() : "???";
}

} // namespace

void MainPolaroid::OnAttach() {
    // The frame makes no sound of its own, since opening the album already plays one.
    Hotspot("Frame", Polaroid(156).As(image).As(caption).FontSize(Theme::SmallTextSize).With(Pin()))
        .Silent()
        .OnClick(this, [this] { collection->OpenInSelectionMode(*this); })
        .BuildInto(Object());
}

// A name missing from the save and a stored null both lead to the empty frame. Renaming a frame's
// object cuts it off from what was saved under the old name.
void MainPolaroid::GameStart(BrinSaveGame& save) {
    StoryCharacter* const* chosen = save.polaroids.Find(Object().name);
    SetImage(chosen ? *chosen : nullptr);
}

void MainPolaroid::SaveGame(BrinSaveGame& save) {
    save.polaroids[Object().name] = storyCharacter;
}

void MainPolaroid::SetImage(StoryCharacter* character) {
    if (character) storyCharacter = character;
    image->SetSprite(character ? character->photoSprite : Sprite(defaultSprite));
    caption->SetTerm(character ? character->LocaID() : "Game/PinboardPinPhoto");
}

void PhotoCollection::OnAttach() {
    Dialog(
        "PhotoCollection",
        Column(Row(Icon("ui/pinboard/photos", 56), Title().As(title), Spacer(),
                   CloseButton().Silent().OnClick(this, &PhotoCollection::Close)),
               Row(IconButton("Left", "ui/arrow_left")
                       .Shortcut("Interface/PreviousTab")
                       .OnClick(this, &PhotoCollection::ScrollLeft),
                   Well(Stack(ScrollSideways(Row().Named("Album").Gap(24).Padding(24).As(photos)).As(scroll),
                              Column(Paragraph("Game/PinboardNoPhotos").Centered()).AlignY(Align::Center).As(noPhotos))
                            .MayOverlap())
                       .MinHeight(460)
                       .Grow(),
                   IconButton("Right", "ui/arrow_right")
                       .Shortcut("Interface/NextTab")
                       .OnClick(this, &PhotoCollection::ScrollRight)))
            .Width(1500))
        .OnCanvas(CanvasOrder::Screens + 1)
        .OnBack(this, &PhotoCollection::Close)
        .As(navigationGroup)
        .Hidden()
        .BuildInto(Object());
}

// Photos are named after their character with or without a button. The lambda copies the picture
// so that it doesn't lean on a local of this function.
Widget PhotoCollection::PhotoCollectionPhoto(StoryCharacter& character, bool enableButton, bool finished) {
    const Sprite picture = finished ? character.photoSprite : Sprite(defaultSprite);
    Widget photo = Polaroid(280).Showing(NameOnPhoto(character)).Edit<Image>([picture](Image& image) {
        image.SetSprite(picture);
    });
    if (!enableButton) return photo.Named(character.name);
    return Hotspot(character.name, photo).OnClick(this, [this, &character] { SetImage(character); });
}

void PhotoCollection::OpenInCollectionMode() {
    Open(false);
}

void PhotoCollection::OpenInSelectionMode(MainPolaroid& frame) {
    // Must be set before a photo can be clicked, because SetImage writes to this frame. Collection
    // mode leaves the old value, which does no harm as it builds no buttons.
    currentPolaroid = frame;
    Open(true);
}

// The album is rebuilt at each opening, so stories finished in the meantime show up. Navigation is
// updated after that, once the new photos exist.
void PhotoCollection::Open(bool enableButtons) {
    Object().SetActive(true);
    title->SetTerm(enableButtons ? "Game/PinboardChoosePhoto" : "Game/PinboardPhotos");
    photos->DestroyChildren();
    const std::vector<CustomerStory*> earned = Game().storyManager->GetAllFinishedStoriesWithPhoto();
    const std::vector<CustomerStory*> toCome = Game().storyManager->GetAllUnfinishedStoriesWithPhoto();
    for (const CustomerStory* story : earned) {
        PhotoCollectionPhoto(*story->mainCharacter, enableButtons, true).Build(*photos);
    }
    for (const CustomerStory* story : toCome) {
        // Photos still to come are never buttons, not even in selection mode, so an unearned one
        // can't be pinned.
        PhotoCollectionPhoto(*story->mainCharacter, false, false).Build(*photos);
    }
    // The text needs both lists empty: with none earned and two to come, the album shows two empty
    // frames and no text.
    noPhotos->SetActive(earned.empty() && toCome.empty());
    scroll->ScrollToTop();
    navigationGroup->UpdateDynamicButtons(*photos);
    navigationGroup->SelectFirstFrom(*photos);
    PinboardUISounds::OpenPinboardMainMenuElement();
}

void PhotoCollection::SetImage(StoryCharacter& character) {
    currentPolaroid->SetImage(&character);
    Close();
}

void PhotoCollection::Close() {
    // PinboardUI closes the album along with the board whether it is open or not, and without this
    // test the closing sound would play each time.
    if (!Object().IsActiveSelf()) return;
    Object().SetActive(false);
    PinboardUISounds::ClosePinboardMainMenuElement();
}

void PhotoCollection::ScrollLeft() {
    scroll->SetOffset(scroll->Offset() - Vec2{clickScrollValue, 0});
}

void PhotoCollection::ScrollRight() {
    scroll->SetOffset(scroll->Offset() + Vec2{clickScrollValue, 0});
}

} // namespace gleanwick
