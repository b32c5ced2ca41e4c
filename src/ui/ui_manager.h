#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace gleanwick {

class Bin;
class BoxRenderer;
class CharacterCreatorUI;
class CommunityPointsUI;
class EventRewardUI;
class DialogUI;
class FurnitureCategory;
class FurnitureInventoryUI;
class FurnitureShopUI;
class HouseDecorationInventoryUI;
class HoverInfoUI;
class IClickable;
class IngameUI;
class InventoryBox;
class Item;
class ItemInventoryUI;
class ItemRenderer;
struct ItemPlace;
class MessageUI;
class PauseUI;
class PhotoModeUI;
class PinboardUI;
class ProgressionDataLevel;
class ProgressionUI;
class SleepUI;
class StoryConversation;
class TimeUI;

/// The front of the game scene's screens. The rest of the game opens, closes and refreshes them through it.
class UIManager : public BrinBehaviour {
public:
    // Screens. While the shop is closed these do nothing, silently.

    /// With `onNews`, the shop opens on its new furniture.
    void ShowShopUI(bool show, bool onNews = false);
    void ShowFurnitureInventoryUI(bool show);
    /// These two close only by themselves.
    void ShowPinboardUI(bool show);
    void ShowProgressionUI(bool show);
    void OpenPhotoMode(bool show);
    void ShowBoxesUI(bool show, bool immediate = false);
    void ShowRequestsUI(bool show);

    /// Also works while the shop is closed.
    void PlayConversation(StoryConversation& conversation);

    // The hover panel. A sale sign has none.

    void ShowItemInfo(ItemRenderer& item);
    void ShowItemInfoFromInventory(Item& item);
    void HideItemInfo(ItemRenderer& item);
    void HideItemInfoFromInventory();
    void ShowBoxInfo(BoxRenderer& box);
    void HideBoxInfo(BoxRenderer& box);
    /// Levels the shown tags for where the dragged item is now.
    void UpdateTagList();
    /// Marks the items near the candidate cell that share a tag with the dragged one.
    void ShowContributions(const ItemRenderer& dragged, const ItemPlace& place);
    void HideContributions();

    // The recycling bin

    void ActivateItemBin(const Item& item);
    void ActivateFurnitureBin();
    void DeactivateBin();
    /// The bin that takes this thing, or none.
    void ShowBinFor(const Handle<IClickable>& thing);

    // Showing and refreshing

    void ShowIngameUI(bool show);
    void ShowInventoryUI(bool show);
    void ShowExtraGlyphsUI(bool show);
    /// Modal screens hide whatever the player is carrying while they are open.
    void ShowDraggedObjectDuringUI(bool show);
    void SwitchToItemModeAndShowInventory();
    void UpdateFurnitureInventoryUI();
    void UpdateItemInventoryUI();
    void CloseItemInventory();
    void SelectStorageBox(const std::shared_ptr<InventoryBox>& box);
    /// If the storage is open, shows that tab of the furniture inventory instead.
    void SwitchStorageToCategory(FurnitureCategory* category);

    /// The phone or the tablet layout has come into use: the inventories are refreshed and closed.
    void SwitchMobilePlatfromRefrences();

    // Fades. They hold the game while they last.

    /// Shows the term on the covered screen.
    void FadeInAndOut(const std::string& term, std::function<void()> onDone, std::function<void()> onBlack);
    /// For cut-scenes: the screen stays black until `FadeBack`.
    void FadeToBlack();
    void FadeBack();
    bool IsFading() const;

    // The pause menu

    /// Not over the character creator, and not while something is carried: a save would lose it.
    bool CanOpenPause() const;
    /// Answers the pause key and the HUD's pause button.
    void OpenPause();
    void OpenCharacterCreatorFromSettings();
    void OpenCharacterCreator();

    // The day

    /// Shows how the day's points come about, and then pays them.
    void ShowCommunityPoints(float organized, float decoScore, float trashScore);
    void ShowEventReward(const ProgressionDataLevel& level);
    void ShowEndOfDay();
    /// Lets the open button appear once the last customer has gone.
    void CustomersLeft();

    void SceneAwake() override;
    void QuitGame() override;

    Handle<IngameUI> ingameUI;
    Handle<TimeUI> timeUI;
    Handle<PauseUI> pause;
    Handle<SleepUI> sleepUI;
    Handle<CommunityPointsUI> communityPointsUI;

    /// Holds the three inventory panels.
    Handle<SceneObject> inventoryUI;
    Handle<ItemInventoryUI> itemInventoryUI;
    Handle<FurnitureInventoryUI> furnitureInventoryUI;
    Handle<HouseDecorationInventoryUI> houseDecorationInventoryUI;

    Handle<HoverInfoUI> hoverInfoUI;
    Handle<Bin> binUI;
    Handle<MessageUI> messageUI;
    Handle<DialogUI> dialogUI;
    Handle<FurnitureShopUI> furnitureShopUI;
    Handle<PinboardUI> pinboardUI;
    Handle<ProgressionUI> progressionUI;
    Handle<EventRewardUI> eventRewardUI;
    Handle<PhotoModeUI> photoModeUI;
    Handle<CharacterCreatorUI> characterCreator;
    /// Covers the screen in black for as long as it is active.
    Handle<SceneObject> blackout;

private:
    static bool IsShopClosed();
    void OnGameStateChanged();
};

} // namespace gleanwick
