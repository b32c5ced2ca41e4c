/*
 * Turns chat commands into boxes, customers and trash in the running game. The chat connection
 * raises an event for a command, CommandReceived picks the handler by name, and that handler
 * checks the player's settings and the day's limits before it changes the game. Visits and trash
 * take effect at once, while boxes wait in a queue until OnStartNextDay moves some of them into
 * the shop. Sets of user ids, emptied with each new day, keep a viewer from repeating a command.
 * OnAttach has to run before Init, because Init subscribes to the connection that OnAttach adds.
 */
#include "platform/twitch/twitch_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/markup.h"
#include "floor/trash/trash_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/brin_loca.h"
#include "platform/twitch/string_similarity.h"
#include "platform/twitch/twitch_authenticator.h"
#include "platform/twitch/twitch_chat_connection.h"

#include <fmt/ranges.h>

namespace gleanwick {
namespace {

// TagsNamed stops reading words once it has this many different tags.
constexpr std::size_t MaxTagsPerOrder = 3;

const TwitchSettings& Settings() {
    return GameSettings::Instance().twitchSettings;
}

/// FNV-1a, which is the same in every run and on every machine.
std::uint64_t HashOf(std::string_view text) {
    // Empty text returns this starting value unchanged.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) {
        // The cast matters for names beyond ASCII: where char is signed, the byte 0xC3 would widen
        // to a negative number and flip all the upper bits, so the hash would depend on the
        // platform.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

/// A viewer looks the same at every visit.
std::shared_ptr<Customer> CustomerFor(const TwitchUser& viewer) {
    // Drawn before the generator is seeded with the name, and used to seed it again afterwards.
    // Without it, each visit by the same viewer would leave the whole game's random sequence at
    // the same point.
    const int nextSeed = Random::Range(0, 99999);
    Random::Seed(HashOf(viewer.displayname));
    // The looks are drawn here, between the two seedings. A random draw added before this line and
    // after the first seeding would change how known viewers look.
    std::shared_ptr<Customer> customer = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    Random::Seed(nextSeed);

    customer->Name = viewer.displayname;
    customer->SetAsTwitchUser(viewer);
    customer->customerWillComeBack = false;
    return customer;
}

// The random id lets repeated tests pass the once-a-day checks, unless the same number happens to
// come up twice.
TwitchUser MadeUpViewer() {
    return {.displayname = fmt::format("Pobble{}", Random::Range(0, 99)), .userid = Random::Range(0, 99999)};
}

std::string RandomTagName() {
    return BrinLoca::Translate(ItemTag::GetRandom(/*weighted=*/true)->LocaID());
}

} // namespace

void TwitchManager::OnAttach() {
    chatConnection = Object().Add<TwitchChatConnection>();
    authenticator = Object().Add<TwitchAuthenticator>();
}

// Each handler is removed before it is added, so a second run leaves one subscription and a
// command is still handled once.
void TwitchManager::Init() {
    // The start-up step may run twice.
    chatConnection->twitchCommandReceived.Remove(this);
    BrinLoca::OnLanguageChanged().Remove(this);

    chatConnection->twitchCommandReceived.Add(this, &TwitchManager::CommandReceived);
    BrinLoca::OnLanguageChanged().Add(this, &TwitchManager::RedoLanguageList);
    RedoLanguageList();
}

// The manager outlives the game scene, so boxes and ids from a game loaded earlier in the same run
// must go before this one starts.
void TwitchManager::GameStart() {
    ForgetOrdersAndViewers();
    Game().shopManager->onStartNextDay.Add(this, &TwitchManager::OnStartNextDay);
}

// An attempt under way or an open connection is left alone; the other states, Failed among them,
// lead to a new attempt.
void TwitchManager::ConnectToTwitch() {
    const TwitchStatus status = chatConnection->Status();
    if (status != TwitchStatus::Connecting && status != TwitchStatus::Connected) chatConnection->Connect();
}

void TwitchManager::DisconnectFromTwitch() {
    if (chatConnection->Status() == TwitchStatus::Connected) chatConnection->Disconnect();
}

void TwitchManager::StartAuthentication() {
    // The callback holds a bare pointer to this manager, which must therefore still exist when the
    // answer arrives.
    StartAuthentication([this](bool success, const std::string& message) {
        if (success) {
            ConnectToTwitch();
        } else {
            Log::Error("{}", message);
        }
    });
}

void TwitchManager::StartAuthentication(std::function<void(bool, const std::string&)> callback) {
    authenticator->StartAuthentication(std::move(callback));
}

// Both texts need at least four bytes to count as set up.
bool TwitchManager::HasTwitchSetup() {
    // The name comes first, so that the keyring of a player who never streamed is left alone.
    return Settings().data.UserName.size() > 3 && TwitchData::AuthToken().size() > 3;
}

void TwitchManager::CommandReceived(const TwitchUser& sender, const std::string& command,
                                    const std::vector<std::string>& arguments) {
    // This comes before any handler because they reach into the shop, box and trash managers of a
    // running game.
    if (!GameManager::GameIsRunning) {
        Log::Info("[Twitch] Command received, but Game is not running.");
        return;
    }
    // Lower-casing makes "Box" and "BOX" equal to "box". The name is expected without its
    // exclamation mark.
    const std::string name = Utf8::ToLower(command);
    if (name == "box") {
        Log::Info("[Twitch] Box command from {}", Literal(sender.displayname));
        OrderBox(sender, arguments);
    } else if (name == "visit") {
        Log::Info("[Twitch] Visit command from {}", Literal(sender.displayname));
        // Outside these hours the visit is dropped before the viewer's id is recorded, so the
        // viewer can try again later that day.
        if (Game().shopManager->ShopIsOpenOrClosing()) SendViewerIn(sender);
    } else if (name == "trash") {
        Log::Info("[Twitch] Trash command from {}", Literal(sender.displayname));
        DropTrash(sender);
    } else {
        Log::Info("[Twitch] Command {} is not supported.", Literal(command));
    }
}

// The test commands enter through CommandReceived, so the running-game check, the settings and the
// daily limits apply to them as well.
void TwitchManager::TestBoxCommand() {
    const TwitchUser viewer = MadeUpViewer();
    CommandReceived(viewer, "box", {RandomTagName(), RandomTagName()});
}

void TwitchManager::TestVisitCommand() {
    CommandReceived(MadeUpViewer(), "visit", {});
}

void TwitchManager::TestTrashCommand() {
    CommandReceived(MadeUpViewer(), "trash", {});
}

ItemTag* TwitchManager::CheckSimilarTest(const std::string& similarCheck) const {
    return StringSimilarity::GetMostSimilar(similarCheck, tagList);
}

std::vector<ItemTag*> TwitchManager::OrderableTags() {
    std::vector<ItemTag*> tags = ItemTag::GetAll();
    // A box could not be filled from a tag that has no items.
    std::erase_if(tags, [](const ItemTag* tag) { return tag->GetItemsWithTag(false).empty(); });
    return tags;
}

// Rebuilds the look-up from translated names. When two tags share a name in this language, the
// later one replaces the earlier.
void TwitchManager::RedoLanguageList() {
    lastLanguage = BrinLoca::CurrentLanguage();
    Log::Info("Regenerating tags list for twitch manager for language {}", EnumName(lastLanguage));
    tagList.clear();
    for (ItemTag* tag : OrderableTags()) {
        tagList[Utf8::ToLower(BrinLoca::Translate(tag->LocaID()))] = tag;
    }
}

// Matches each word to its closest tag, skipping words without a match and tags already found. If
// four words match tags A, A, B and C, the result is A, B, C. No words give an empty list, and
// OrderBox still makes a box from that.
std::vector<ItemTag*> TwitchManager::TagsNamed(const std::vector<std::string>& names) const {
    std::vector<ItemTag*> tags;
    for (const std::string& name : names) {
        ItemTag* tag = StringSimilarity::GetMostSimilar(name, tagList);
        if (tag && std::ranges::count(tags, tag) == 0) tags.push_back(tag);
        if (tags.size() == MaxTagsPerOrder) break;
    }
    return tags;
}

void TwitchManager::OrderBox(const TwitchUser& sender, const std::vector<std::string>& arguments) {
    if (!Settings().enableCommandBox) {
        Log::Info("[Twitch] Box command not enabled.");
        return;
    }
    // The insertion is both the test and the record: it fails when the id is already there, so a
    // viewer's second order that day ends here without a log line.
    if (!itemBoxesUserIds.insert(sender.userid).second) return;
    // The names must be in the current language before the words are matched, even if the change
    // event has not reached this manager yet.
    if (lastLanguage != BrinLoca::CurrentLanguage()) RedoLanguageList();

    const std::vector<ItemTag*> tags = TagsNamed(arguments);
    const std::shared_ptr<ItemBox> box = Game().boxManager->MakeTwitchBox(tags);
    box->seller = sender.ColouredName();
    box->SetAsTwitchBox(sender);
    // With the default limits this gives 10 to 19.
    box->price = Random::Range(twitchBoxMinPrice, twitchBoxMaxPrice);
    itemBoxes.push_back(box);

    std::vector<std::string> tagNames;
    std::ranges::transform(tags, std::back_inserter(tagNames), &ItemTag::AssetName);
    Log::Info("[Twitch] New box from {} with tags {}", Literal(sender.displayname), fmt::join(tagNames, ", "));
    onBoxOrdered.Raise();
}

// The id is recorded in the last test, so a viewer turned away by the setting or the full count
// has not used up the day's visit. The count covers all arrivals of the day and does not fall when
// a customer leaves.
void TwitchManager::SendViewerIn(const TwitchUser& sender) {
    if (!Settings().enableCommandVisit) {
        Log::Info("[Twitch] Visit command not enabled.");
    } else if (customersSpawnedToday >= Settings().maxViewersInStore) {
        Log::Info("[Twitch] Max customers from twitch reached.");
    } else if (!customerUserIDs.insert(sender.userid).second) {
        Log::Info("[Twitch] ID was already used.");
    } else {
        CustomerManager& customers = *Game().customerManager;
        const std::shared_ptr<Customer> customer = CustomerFor(sender);
        const bool wantsItems = Random::Value() < customersWantingItemsPercentage;
        // Zero makes the viewer a visitor who buys nothing; with the default share that is about
        // one in five.
        customer->wantedItems = wantsItems ? customers.CalculateCustomerWantedCount(*customer, true) : 0;
        customers.AddCustomerToWorld(customer);
        ++customersSpawnedToday;
        Log::Info("[Twitch] Spawned Twitch Customer {}. wants to buy {} items", Literal(customer->Name),
                  customer->wantedItems);
    }
}

void TwitchManager::DropTrash(const TwitchUser& sender) {
    if (!Settings().enableCommandTrash) {
        Log::Info("[Twitch] Trash command not enabled.");
    } else if (trashSpawnedToday >= Settings().maxTrashInStore) {
        Log::Info("[Twitch] Max trash amount reached.");
    } else if (Settings().trashOnlyWhenShopOpen && !Game().shopManager->ShopIsOpen()) {
        Log::Info("[Twitch] Trash is not open, so no trash.");
    } else if (Settings().oneTrashPerPerson && !trashUserIDs.insert(sender.userid).second) {
        // While the setting is off, the first operand stops the evaluation and no id is recorded.
        Log::Info("[Twitch] Only one trash per person.");
    } else if (Game().trashManager->SpawnTrash(sender)) {
        Log::Info("[Twitch] Spawned Twitch Trash from {}", Literal(sender.displayname));
        ++trashSpawnedToday;
    }
}

void TwitchManager::OnStartNextDay() {
    trashSpawnedToday = 0;
    customersSpawnedToday = 0;
    // Takes boxes until the daily maximum is reached or none are left. With five waiting and a
    // maximum of three, three enter the shop and the other two are dropped by the clearing below.
    for (int taken = 0; taken < Settings().maxBoxesPerDay && !itemBoxes.empty(); ++taken) {
        // Without the random setting the offset is 0, which is the oldest order.
        const auto next = itemBoxes.begin() + (Settings().chatBoxesRandom ? Random::Index(itemBoxes.size()) : 0);
        Game().boxManager->itemBoxes.push_back(*next);
        Log::Info("[Twitch] Add box from {} to the game world.", Literal((*next)->twitchUser->displayname));
        // Erasing comes last, because the iterator is read by the two lines above and is invalid
        // afterwards.
        itemBoxes.erase(next);
    }
    ForgetOrdersAndViewers();
}

void TwitchManager::ForgetOrdersAndViewers() {
    itemBoxes.clear();
    itemBoxesUserIds.clear();
    customerUserIDs.clear();
    trashUserIDs.clear();
}

} // namespace gleanwick
