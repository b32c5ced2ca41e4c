#include "core/persistence/brin_save_game.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/file_time.h"
#include "core/persistence/savegame_utils.h"
#include "core/persistence/store_file_io_standalone.h"
#include "customers/looks/customer_look.h"
#include "customers/scheduling/customer.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_request.h"
#include "engine/base/utf8.h"
#include "engine/io/members.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "platform/build/build_info.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {
namespace {

std::string FreeFilename(const std::string& folder, const std::string& shopName) {
    // Twice, since cleaning can make the end of a name look like a stamp, and the save list would then rename the file.
    std::string name = SavegameUtils::ToSafeFilename(SavegameUtils::ToSafeFilename(shopName));
    for (WallClock::TimePoint stamp = WallClock::Now(); BrinSaveGame::Exists(folder, name);) {
        stamp += std::chrono::seconds(1);
        name = SavegameUtils::ToSafeFilename(SavegameUtils::WithoutStamp(name), WallClock::ToLocal(stamp));
    }
    return name;
}

/// The characters from the start of the file to the end of this header, written as the file writes it: one member a
/// line, each line indented once more than on its own.
std::size_t EndInFile(const BrinSaveGameMetaData& header) {
    constexpr std::string_view Before = "{\n  \"metaData\": ";
    const std::string text = ToJson(header).ToText(BrindlewoodJsonUtility::FileDepth - 1);
    return Before.size() + Utf8::Length(text) + 2 * std::ranges::count(text, '\n');
}

/// Makes the header end within what the save lists read, whatever the names: the longer name is cut in half, between
/// two graphemes (between two characters when its first grapheme alone is longer), until both are short; then the
/// look and the owner are left out. False when nothing had to go.
bool FitForTheList(BrinSaveGameMetaData& header) {
    // Room for a few more members than there are.
    constexpr std::size_t Longest = StoreFileIOStandalone::HeaderCharacters - 1024;
    constexpr std::size_t ShortName = 64;
    bool isCut = false;
    while (EndInFile(header) > Longest) {
        isCut = true;
        std::string& longer =
            Utf8::Length(header.shopName) >= Utf8::Length(header.playerName) ? header.shopName : header.playerName;
        if (const std::size_t length = Utf8::Length(longer); length > ShortName) {
            const std::size_t half = Utf8::Left(longer, length / 2).size();
            const std::size_t grapheme = Utf8::GraphemeStartByte(longer, half);
            longer.resize(grapheme > 0 ? grapheme : half);
        } else if (header.look) {
            header.look = nullptr;
        } else if (!header.ownerPlayerId.empty()) {
            header.ownerPlayerId.clear();
        } else {
            break;
        }
    }
    return isCut;
}

} // namespace

void SerializedProgression::Describe(Members& members) {
    members("furniture", furniture);
    members("styles", styles);
    members("items", items);
}

BrinSaveGame::BrinSaveGame() : SerializedClass(true) {}
BrinSaveGame::~BrinSaveGame() = default;

std::shared_ptr<BrinSaveGame> BrinSaveGame::New(const std::string& shopName, const std::string& playerName) {
    const std::string folder = PlatformIntegration::Instance().SavegameFolderName();
    std::shared_ptr<BrinSaveGame> save = Create(folder, FreeFilename(folder, shopName));
    save->metaData.shopName = shopName;
    save->metaData.playerName = playerName;
    save->metaData.saveName = save->serializedFile;
    save->metaData.isNew = true;
    return save;
}

FileIOStatus BrinSaveGame::Save() {
    Log::Info("Saving the game.");
    metaData.lastPlayed = FileTime::Now();
    metaData.gameVersion = GameManager::GetBuildInfo().version;
    metaData.isNew = false;
    metaData.isUploaded = false;
    metaData.isDeleted = false;
    return SaveAt(PlatformIntegration::Instance().SavegameFolderName(), metaData.saveName);
}

void BrinSaveGame::Describe(Members& members) {
    // First, because the save lists read only the start of the file. A header too long for them is cut for them,
    // and the whole one follows it.
    if (members.IsWriting()) {
        BrinSaveGameMetaData listed = metaData;
        const bool isCut = FitForTheList(listed);
        members("metaData", listed);
        if (isCut) members("metaDataInFull", metaData);
    } else {
        members("metaData", metaData);
        if (members.Has("metaDataInFull")) members("metaDataInFull", metaData);
    }
    if (members.IsReading()) {
        // Any other object would pass for a shop with nothing in it, and hide a good backup.
        if (!members.Has("metaData")) throw JsonError("metaData: is missing");
        if (!serializedFile.empty()) metaData.saveName = serializedFile;
    }
    members("cameraPosition", cameraPosition);
    members("cameraZoom", cameraZoom);
    members("cameraColor", cameraColor, OmitDefault);
    members("gameIDCounter", gameIDCounter);

    // Customers
    members("usedCustomerLooks", usedCustomerLooks);
    members("activeCustomers", activeCustomers);
    members("disabledCustomers", disabledCustomers);

    // Furniture
    members("furniture", furniture);
    members("furnitureState", furnitureState);

    members("tutorial", tutorial);

    // Rooms and boxes
    members("rooms", rooms);
    members("inventory", inventory);
    members("boxes", boxes);

    members("progression", progression);
    members("shopTimer", shopTimer);

    // Stories
    members("requests", requests);
    members("stories", stories);
    members("choices", choices);

    // Events
    members("events", events);

    members("extras", extras);
    members("trash", trash);

    members("polaroids", polaroids);
    members("achievements", achievements);
    SerializedClass::Describe(members);
}

} // namespace gleanwick
