#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/assets/sprite.h"
#include "engine/base/run_local.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class Item;
class ItemBox;
class ItemGroup;
class ItemTag;
class Members;
class TutorialStep;
class StoryRequest;

struct BoxPictures {
    Sprite box;
    Sprite lid;
};

/// Delivers boxes every night, sells them, and keeps their number on the floor in bounds.
class BoxManager : public BrinBehaviour {
public:
    std::vector<std::shared_ptr<ItemBox>> itemBoxes;

    // Each of these pictures has a lid of the same name with "_lid" added.
    std::vector<Sprite> sprites;
    std::vector<Sprite> heroSprites;
    Sprite twitchBox;

    // These three ranges include both ends; the other maxima are excluded.
    Vec2i otherBoxesPerDay{1, 3};
    Vec2i additionalBoxesPerRoom{1, 1};
    Vec2i freeBoxesPerDay{1, 2};
    float chanceOfTotalRandomBox = 0.3f;
    int extraEventBoxesMin = 1;
    int extraEventBoxesMax = 3;
    int maxTagsPerBox = 0;
    int maxBoxesInShop = 20;
    int minItems = 5;
    int maxItems = 15;
    int minTwitchBoxItems = 5;
    int maxTwitchBoxItems = 8;
    float minPricePercentage = 0.1f;
    float maxPricePercentage = 0.3f;
    int pittyDays = 3;
    float chanceForBoxWithTags = 0.5f;
    float chanceForBoxHasItem = 0.8f;

    /// Nothing is delivered until the tutorial has passed it.
    TutorialStep* stepWhenBoxesAreNormal = nullptr;

    Handle<SceneObject> maxBoxesReachedPopup;

    /// The box that was last clicked or emptied: an item that is put back may need it again.
    static inline RunLocal<std::shared_ptr<ItemBox>> lastBox;

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;
    void Describe(Members& members);

    void OnNextDay();
    void RerollBoxes();

    bool BuyBox(const std::shared_ptr<ItemBox>& box, bool noSound = false);
    bool CanBuyBox(const ItemBox& box) const;
    bool ReachedMaxBoxesInShop() const;
    /// False, with the box-limit popup, at the limit and when no cell is free for another box.
    bool CheckForBoxSpaceLeft();

    bool HasBoxesInStoreArea() const;
    void ShowBoxesInStoreArea(bool show, bool focusFirst);

    std::shared_ptr<ItemBox> GetBoxWithID(std::uint32_t id) const;
    /// Returns an item to the box that it was taken from. A box that has left the floor meanwhile comes back.
    void ReturnItem(Item& item, std::uint32_t boxID);
    /// Brings the last emptied or clicked box back to where deliveries arrive, holding the item.
    std::shared_ptr<ItemBox> RespawnLastBox(Item& item);

    BoxPictures GetVisualSprite(std::string_view pictureName) const;
    /// The name of a random ordinary picture.
    std::string GetRandomBoxVisual() const;
    std::vector<ItemTag*> GetItemTags(bool eventOnly, int tagCount, bool weighted) const;

    // These boxes are free, and it is up to the caller to list them.
    std::shared_ptr<ItemBox> MakeTwitchBox(std::vector<ItemTag*> tags) const;
    std::shared_ptr<ItemBox> MakeCheatBox(ItemTag* tag) const;
    std::shared_ptr<ItemBox> MakeCheatBox(ItemTag* first, ItemTag* second) const;
    std::shared_ptr<ItemBox> MakeCheatBox(Item* item) const;
    std::shared_ptr<ItemBox> MakeCheatBox(ItemGroup* group) const;

private:
    void DeleteOldBoxes();
    void SpawnNewBox(bool isFree, bool isEventBox);
    void SpawnPaidBox();
    void SpawnRequestBox(const StoryRequest& request);
    /// Each request gets one chance a day.
    StoryRequest* TryGetUnsatisfiedRequest() const;
    std::vector<ItemTag*> DrawThemes(bool isEventBox) const;
    std::shared_ptr<ItemBox> MakeThemedBox(const std::vector<ItemTag*>& tags, bool isFree) const;
    void RestoreMissingPieces();
    void PutBack(Item& item, const std::shared_ptr<ItemBox>& box, Vec2i cell);
};

} // namespace gleanwick
