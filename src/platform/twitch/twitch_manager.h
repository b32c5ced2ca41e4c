#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "localisation/terms/brin_language.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gleanwick {

class ItemBox;
class ItemTag;
class TwitchAuthenticator;
class TwitchChatConnection;
struct TwitchUser;

/// Lets a streamer's viewers take part through chat commands: "!box" orders a box for tomorrow, "!visit" sends the
/// viewer in as a customer and "!trash" litters the floor. It adds the connection and the authenticator to its object.
class TwitchManager : public Component {
public:
    /// At the start of the application.
    void Init();
    /// Once for every loaded game.
    void GameStart();

    void ConnectToTwitch();
    void DisconnectFromTwitch();
    /// Authenticates in the browser and then connects.
    void StartAuthentication();
    void StartAuthentication(std::function<void(bool success, const std::string& message)> callback);
    static bool HasTwitchSetup();
    /// The tags that viewers can ask for.
    static std::vector<ItemTag*> OrderableTags();

    void CommandReceived(const TwitchUser& sender, const std::string& command,
                         const std::vector<std::string>& arguments);

    // For developers: commands from a made-up viewer, and the look-up of a typed tag name.
    void TestBoxCommand();
    void TestVisitCommand();
    void TestTrashCommand();
    ItemTag* CheckSimilarTest(const std::string& similarCheck) const;

    Handle<TwitchChatConnection> chatConnection;
    Handle<TwitchAuthenticator> authenticator;

    float customersWantingItemsPercentage = 0.8f;
    int twitchBoxMinPrice = 10;
    /// Prices stay below this.
    int twitchBoxMaxPrice = 20;

    /// Ordered boxes that wait for the next day, oldest first. They are not saved.
    std::vector<std::shared_ptr<ItemBox>> itemBoxes;
    Event<> onBoxOrdered;

protected:
    void OnAttach() override;

private:
    void RedoLanguageList();
    std::vector<ItemTag*> TagsNamed(const std::vector<std::string>& names) const;
    void OrderBox(const TwitchUser& sender, const std::vector<std::string>& arguments);
    void SendViewerIn(const TwitchUser& sender);
    void DropTrash(const TwitchUser& sender);
    void OnStartNextDay();
    void ForgetOrdersAndViewers();

    int trashSpawnedToday = 0;
    int customersSpawnedToday = 0;
    std::set<std::int64_t> itemBoxesUserIds;
    std::set<std::int64_t> customerUserIDs;
    std::set<std::int64_t> trashUserIDs;
    /// By lower-cased name in `lastLanguage`.
    std::map<std::string, ItemTag*> tagList;
    BrinLanguage lastLanguage = BrinLanguage::None;
};

} // namespace gleanwick
