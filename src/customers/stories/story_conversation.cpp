/*
 * Takes one step of a story from waiting to done. NextDay puts out requests and boxes, while
 * ShopOpened sends in the character of a spoken step. Which requirements are already met is kept
 * in the parent story's state, not in the conversation, so it is saved along with the story. Ended
 * reports the step to the parent, and code that then asks the parent for GetNext relies on that
 * order. A StoryConversationReference finds its conversation by story and name each time it is
 * asked.
 */
#include "customers/stories/story_conversation.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_manager.h"
#include "engine/base/utf8.h"
#include "floor/furniture/furniture_manager.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "platform/integration/platform_integration.h"
#include "ui/ui_manager.h"

namespace gleanwick {

StoryConversation* StoryConversation::Parse(std::string_view name) {
    return Game().gameDataContainer->ParseStoryConversation(name);
}

bool StoryConversation::IsValid() const {
    if (!conversationID.empty() && parent) return true;
    Log::Error("Invalid StoryConversation");
    return false;
}

bool StoryConversation::HasPlayed() const {
    return parent && parent->HasFinished(this);
}

void StoryConversation::Play() {
    Game().uiManager->PlayConversation(*this);
}

void StoryConversation::SaveChoice(const StoryLine& line) const {
    parent->PickedChoice(line);
}

void StoryConversation::Ended() {
    if (parent) parent->ConversationIsDone(*this);
}

bool StoryConversation::RequirementsAreMet(bool log) const {
    StoryState& state = parent->state;
    // A state shorter than the list is reset as a whole: with one latched entry and three
    // requirements, all three start again as false.
    if (state.requirements.size() < requirements.size()) state.requirements.assign(requirements.size(), false);
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        // A latched requirement is not tested again, so it still counts if its condition has since
        // stopped holding.
        if (state.requirements[i]) continue;
        const StoryRequirement& requirement = requirements[i];
        if (!requirement.IsMet(*parent)) {
            if (log) {
                Log::Info("[STORY] Can't progress conversation {} because requirement {}:{} is not met", name,
                          EnumName(requirement.Type), requirement.Value);
            }
            // Later requirements are neither tested nor latched until this one is met. With two
            // waits in a row, the second one's days therefore count from the day the first was
            // met.
            return false;
        }
        state.day = Game().shopManager->day;
        state.requirements[i] = true;
    }
    return true;
}

void StoryConversation::NextDay() {
    // A step without lines has nothing to show, so it ends at once, whatever its type and
    // requirements.
    if (lines.empty()) return Ended();
    // Spoken steps are left to ShopOpened, because their character has to walk in.
    if (IsSpoken() || !RequirementsAreMet(true)) return;
    type == ConversationType::Request ? MakeRequest() : MakeBox();
}

void StoryConversation::ShopOpened() {
    // A box dialogue is only ever next outside its cut-scene when the game was saved during it. It is made up for.
    const bool wasCutShort =
        type == ConversationType::BoxDialogue && !Game().stateManager->gameState.ContainsState(GameState::Cutscene);
    // The cut short dialogue skips the requirements, which a BoxDialogue may not have anyway.
    if (wasCutShort || (type == ConversationType::Dialogue && RequirementsAreMet(true))) SpawnCharacter();
}

// When the wish is not in the store, only a log entry is made. The step stays the current one and
// can be tried again later.
void StoryConversation::SpawnCharacter() {
    const FurnitureManager& store = *Game().furnitureManager;
    const auto logMissing = [this](std::string_view kind, std::string_view wanted) {
        Log::Info("[STORY] {} failed: {} {} is not in the store", name, kind, wanted);
    };
    switch (buyInfo.buyType) {
    case BuyType::None: return parent->SpawnCustomer(*this);
    case BuyType::Item:
        if (store.DoesStoreHave(buyInfo.item)) return parent->SpawnCustomer(*buyInfo.item, *this);
        return logMissing("Item", buyInfo.item->ID);
    case BuyType::Tag:
        if (store.DoesStoreHave(buyInfo.tag)) return parent->SpawnCustomer({buyInfo.tag}, *this);
        return logMissing("Tag", buyInfo.tag->name);
    case BuyType::ItemGroup:
        // For a group the store names one item that it has, and the character comes for that one.
        if (Item* item = store.DoesStoreHave(buyInfo.itemGroup)) return parent->SpawnCustomer(*item, *this);
        return logMissing("Itemgroup", buyInfo.itemGroup->name);
    }
}

void StoryConversation::MakeRequest() {
    // Has to come first: CreateRequestFrom stores the parent's next conversation as the request's
    // doneTrigger, and that must be the Dialogue after this step.
    Ended();
    Game().storyManager->CreateRequestFrom(*this);
}

// Does not call Ended. The step stays open while the box is on offer, and BoughtBox closes it.
void StoryConversation::MakeBox() const {
    if (!box) return;
    box->SpawnBox();
    PlatformIntegration::Instance().TriggerGameEvent("Box", box->locaID, "steam_chest");
}

void StoryConversation::BoughtBox() {
    if (type != ConversationType::Box) return;
    Ended();
    // Read after Ended, so that it is the step behind the box and not the box itself.
    StoryConversation* next = parent->GetNext();
    if (!next) return;
    if (next->type == ConversationType::BoxDialogue) return Game().storyManager->DisplayBoxDialogue(*parent, *next);
    parent->SpawnCustomer(*next);
}

StoryConversation* StoryConversationReference::GetConversation() const {
    if (!story) return nullptr;
    const auto found = std::ranges::find(story->conversations, conversationName, &StoryConversation::name);
    return found == story->conversations.end() ? nullptr : &*found;
}

// Tests only that a story and a name that is not blank are given. GetConversation can still return
// null if the story has no conversation of that name.
bool StoryConversationReference::IsValid() const {
    return story && !Utf8::Trim(conversationName).empty();
}

bool StoryConversationReference::HasPlayed() const {
    const StoryConversation* conversation = GetConversation();
    return conversation && conversation->HasPlayed();
}

Json JsonCodec<StoryConversationReference>::Write(const StoryConversationReference& reference) {
    return ToJson(reference.GetConversation());
}

void JsonCodec<StoryConversationReference>::Read(const JsonInput& input, StoryConversationReference& reference) {
    StoryConversation* conversation = nullptr;
    FromJson(input, conversation);
    // Cleared first, so that a null in the file leaves an empty reference and not the former one.
    // The story comes from the conversation's parent, which must be set by then.
    reference = {};
    if (conversation) reference = {conversation->parent, conversation->name};
}

} // namespace gleanwick
