/*
 * Plays one shop on several devices that share a store and checks which copy survives. A device is
 * a data folder and the store is another folder beside them, so StartOn can move between devices
 * by restarting the game on a different folder. PlayUntil saves a chosen money and play time, and
 * the money later tells which copy was kept. UseStore selects the store and player for the next
 * start, and an empty folder means that nobody is signed in. Further tests damage files on either
 * side and check that a readable save is what gets uploaded, loaded and kept.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/store_file_io.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "support/online_test.h"

namespace gleanwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Any number of devices, each a data folder, on one store.
class CloudSaves : public OnlineTest {
protected:
    CloudSaves() { UseStore(storePath); }

    void UseStore(const std::string& folder, const char* playerId = "ada") {
        // Only changes the settings in memory. StartOn writes them out, so a running game keeps
        // its store until the next start.
        SetService("store", Json::Object{{"folder", folder}, {"playerId", playerId}});
    }

    void StartOn(const std::string& device) {
        // The old game must be closed before the folder changes, or it could still write into the
        // new one. Folder and services are then in place before Launch reads them.
        Shutdown();
        System::SetDataFolder(dataFolder.Path() + "/" + device);
        WriteServices();
        Launch();
        // Start-up exchanges saves with the store; waiting here means that tests see the finished
        // result.
        WaitForStore();
    }

    /// Leaves the one shop with this much money and play time.
    void PlayUntil(int seconds, int money) {
        // Continues the first listed shop, or founds one on an empty device, so that all devices
        // work on the same save.
        auto saves = BrinSaveGameMetaData::GetAllExistingSaveGames();
        const auto save = saves.empty() ? BrinSaveGame::New("Shop", "Ada") : saves.front().GetSavegame();
        // Sets the play time and does not add to it, so a later call with a smaller number makes a
        // shorter play.
        save->metaData.playTime = seconds;
        save->metaData.Money = money;
        ASSERT_EQ(save->Save(), FileIOStatus::Success);
        // Kept for tests that look up the file or the store's record by name.
        shopName = save->metaData.saveName;
        WaitForStore();
    }

    static std::vector<int> MoneyOfListedShops() {
        std::vector<int> money;
        for (const BrinSaveGameMetaData& header : BrinSaveGameMetaData::GetAllExistingSaveGames()) {
            money.push_back(header.Money);
        }
        return money;
    }

    // To be called before a start without a store, where these errors are part of the normal
    // course.
    static void AllowSignedOutErrors() {
        AllowLoggedError("Could not signin SignedOut");
        AllowLoggedError("Could not authenticate play services");
    }

    // Must be declared before store, whose initialiser reads it, as members are built in the order
    // of declaration.
    std::string storePath = dataFolder.Path() + "/shared";
    // Looks straight into the folder of player ada, so tests can check the store without going
    // through the game.
    StoreFolder store{storePath + "/ada"};
    std::string shopName;
};

} // namespace

TEST_F(CloudSaves, AShopFollowsThePlayerAndTheLongerPlayWins) {
    StartOn("desk");
    PlayUntil(100, 1);
    StartOn("laptop");
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));

    // The laptop plays on without the store, while the desk plays less with it.
    AllowSignedOutErrors();
    UseStore("");
    StartOn("laptop");
    EXPECT_FALSE(PlatformIntegration::Instance().StoreIsReady());
    PlayUntil(300, 3);
    UseStore(storePath);
    StartOn("desk");
    PlayUntil(200, 2);

    StartOn("laptop");
    // The laptop's 300 seconds beat the 200 in the store, so its save stays and goes up. The desk
    // then takes it over and keeps a backup file.
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(3));
    StartOn("desk");
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(3));
    EXPECT_TRUE(StoreFileIO::FileExists("Savegame", shopName, "brin.backup"));

    PlayUntil(250, 4);
    // 250 seconds is less than the 300 already stored, so saving on the desk does not replace the
    // store's copy.
    EXPECT_EQ(store.Open(shopName).totalTimePlayed, 300s);
}

TEST_F(CloudSaves, EqualPlayTimesChangeNothing) {
    StartOn("desk");
    PlayUntil(100, 1);
    StartOn("laptop");
    PlayUntil(100, 2);
    const std::string cloudCopy = store.Read(shopName);
    StartOn("desk");
    // A tie is no reason to copy either way: the store's bytes stay the same and the desk keeps
    // its own money.
    EXPECT_EQ(store.Read(shopName), cloudCopy);
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
}

TEST_F(CloudSaves, ADeletionTravelsAndItsMarkerExpires) {
    StartOn("desk");
    PlayUntil(100, 1);
    StartOn("laptop");
    BrinSaveGameMetaData::GetAllExistingSaveGames().at(0).Delete();
    WaitForStore();
    EXPECT_FALSE(StoreFileIO::FileExists("Savegame", shopName));

    StartOn("desk");
    EXPECT_FALSE(StoreFileIO::FileExists("Savegame", shopName));
    // The deletion left an entry in the store. It is what told the desk to remove its own copy.
    SavedGameMetadata marker = store.ListSavedGames().at(0);

    // Moves the marker 31 days into the past so that the next start finds it expired and clears it
    // away.
    marker.lastModified -= std::chrono::days(31);
    store.Commit(marker, store.Read(shopName));
    StartOn("tablet");
    EXPECT_THAT(store.ListSavedGames(), IsEmpty());
    EXPECT_THAT(MoneyOfListedShops(), IsEmpty());
}

TEST_F(CloudSaves, AShopFromBeforeSigningInIsUploadedAndThenHiddenFromOtherPlayers) {
    AllowSignedOutErrors();
    UseStore("");
    StartOn("desk");
    PlayUntil(100, 1);
    EXPECT_FALSE(MobilePlatformManager::Instance()->PlayerId());

    // Same device, now signed in: the shop saved without a player is still listed and is sent up.
    UseStore(storePath);
    StartOn("desk");
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
    WaitForStore();
    EXPECT_EQ(store.Open(shopName).totalTimePlayed, 100s);

    // The upload tied the shop to ada, so ben does not see it although the file lies in the same
    // data folder.
    UseStore(storePath, "ben");
    StartOn("desk");
    EXPECT_THAT(MoneyOfListedShops(), IsEmpty());
}

TEST_F(CloudSaves, AnUploadLeavesANewerSaveAlone) {
    StartOn("desk");
    const auto save = BrinSaveGame::New("Shop", "Ada");
    save->Save();
    // A step and not WaitForStore, so that the second save is written while the first upload may
    // still be under way.
    player.Step();
    save->metaData.Money = 7;
    save->Save();
    player.Step();

    const auto onDisk = BrinSaveGame::Load("Savegame", save->metaData.saveName);
    EXPECT_EQ(onDisk->metaData.Money, 7);
    // The finished upload of the older state must not mark the newer file, which would pass it off
    // as uploaded; hence the empty owner.
    EXPECT_EQ(onDisk->metaData.ownerPlayerId, "");
}

TEST_F(CloudSaves, AShopThatCannotBeReadHereComesBackFromTheCloud) {
    StartOn("desk");
    PlayUntil(100, 1);
    const std::string path = StoreFileIO::FilePath("Savegame", shopName);
    // The backup would otherwise load in place of the broken file, and the cloud's copy would not
    // be needed.
    Files::Remove(path + ".backup");
    Files::Write(path, "\x89PNG\r\n");

    ExpectLoggedError("[Cloud] Restoring the cloud's copy of a save that cannot be read: invalid JSON at line 1");
    StartOn("desk");
    // The damage is reported once, not once for each attempt to read the file.
    EXPECT_THAT(LoggedErrors(path), testing::SizeIs(1));
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
    EXPECT_EQ(Files::Read(path + ".backup"), "\x89PNG\r\n") << "the damaged file is kept beside it";
}

TEST_F(CloudSaves, AFileThatCannotBeReadIsReportedOncePerListing) {
    StartOn("desk");
    PlayUntil(100, 1);
    const std::string path = StoreFileIO::FilePath("Savegame", shopName);
    // Its backup is readable and was never marked as uploaded, so each listing sends it again.
    std::string backup = Files::Read(path);
    // 18 is the length of the text being replaced. If it is not in the file, find returns npos and
    // replace throws, so the test cannot go on with an unchanged backup.
    backup.replace(backup.find("\"isUploaded\": true"), 18, "\"isUploaded\": false");
    Files::Write(path + ".backup", backup);
    Files::Write(path, "\x89PNG\r\n");

    ExpectLoggedError("Serializer error: invalid JSON at line 1");
    for (int listing = 0; listing < 3; ++listing) {
        // Clears the log so that each listing is counted by itself.
        ForgetLoggedLines();
        EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
        WaitForStore();
        const std::vector<std::string> reports = LoggedErrors(path);
        ASSERT_THAT(reports, testing::SizeIs(1));
        EXPECT_THAT(reports[0], testing::EndsWith("(" + path + ")"));
        // The backup was sent, but the file at this path cannot be read and so cannot be marked as
        // uploaded. That is why the next listing sends it again.
        EXPECT_THAT(LoggedLines("[Cloud] Left " + path + " unmarked"), testing::SizeIs(1));
    }
    EXPECT_EQ(Files::Read(path + ".backup"), backup);
}

TEST_F(CloudSaves, WhatGoesUpIsWhatLoadsNeverABrokenFile) {
    StartOn("desk");
    PlayUntil(100, 1);
    const std::string path = StoreFileIO::FilePath("Savegame", shopName);
    // Holds money 1 and becomes the backup; the save made after it has money 2, so the number
    // tells which one was uploaded.
    std::string good = Files::Read(path);
    good.replace(good.find("\"isUploaded\": true"), 18, "\"isUploaded\": false");
    PlayUntil(100, 2);
    // Its header reads, and was never marked as uploaded, but its body does not.
    std::string badBody = Files::Read(path);
    badBody.replace(badBody.find("\"isUploaded\": true"), 18, "\"isUploaded\": false");
    // The text stays valid JSON: the old number moves to a member called "was", and cameraZoom
    // gets a string where a number is expected.
    badBody.replace(badBody.find("\"cameraZoom\": "), 14, "\"cameraZoom\": \"far\", \"was\": ");

    ExpectLoggedError("Serializer error: ");
    for (const std::string& broken : {std::string("\x89PNG\r\n"), badBody}) {
        SCOPED_TRACE(broken.substr(0, 8));
        // Both files are written anew in each round, so the second case does not depend on what
        // the first left behind.
        Files::Write(path, broken);
        Files::Write(path + ".backup", good);
        // The list itself is not needed; asking for it starts the upload.
        MoneyOfListedShops();
        WaitForStore();
        const std::string copy = Gzip::Decompress(store.Read(shopName), StoreFolder::MaxDataBytes);
        const auto cloudCopy = std::make_shared<BrinSaveGame>();
        BrindlewoodJsonUtility::PopulateQuietly(copy, *cloudCopy);
        EXPECT_EQ(cloudCopy->metaData.Money, 1) << "the backup, which loads in its place";
    }
    EXPECT_EQ(Files::Read(path + ".backup"), good);
    StartOn("laptop");
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
}

TEST_F(CloudSaves, ASignInSendsUpWhatLoadsNeverABrokenFile) {
    StartOn("desk");
    PlayUntil(100, 1);
    StartOn("laptop");
    AllowSignedOutErrors();
    UseStore("");
    StartOn("laptop");
    // Two saves in a row: the second leaves the first, with 200 seconds and money 2, as the
    // backup.
    PlayUntil(200, 2);
    PlayUntil(300, 3);
    // The longer play, whose header reads but whose body does not: the laptop loads its backup.
    const std::string path = StoreFileIO::FilePath("Savegame", shopName);
    std::string badBody = Files::Read(path);
    badBody.replace(badBody.find("\"cameraZoom\": "), 14, "\"cameraZoom\": \"far\", \"was\": ");
    Files::Write(path, badBody);

    ExpectLoggedError("Serializer error: ");
    UseStore(storePath);
    StartOn("laptop");
    const std::string copy = Gzip::Decompress(store.Read(shopName), StoreFolder::MaxDataBytes);
    BrinSaveGame cloudCopy;
    ASSERT_NO_THROW(BrindlewoodJsonUtility::PopulateQuietly(copy, cloudCopy));
    EXPECT_EQ(cloudCopy.metaData.Money, 2) << "the backup, which loads in its place";
    // The store takes the play time of the save that was really sent. The broken file's 300 would
    // make later, shorter plays lose against a copy that does not exist.
    EXPECT_EQ(store.Open(shopName).totalTimePlayed, 200s);
    StartOn("desk");
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(2));
}

TEST_F(CloudSaves, AnUploadMarksAHeaderThatWasCutForTheList) {
    StartOn("desk");
    // The name is long enough for the list to cut it. Marking the save must write to the full
    // header, or the rest of the name would be lost.
    const auto save = BrinSaveGame::New(std::string(20000, 'n'), "Ada");
    ASSERT_EQ(save->Save(), FileIOStatus::Success);
    WaitForStore();
    const auto onDisk = BrinSaveGame::Load("Savegame", save->metaData.saveName);
    EXPECT_EQ(onDisk->metaData.shopName, save->metaData.shopName);
    EXPECT_TRUE(onDisk->metaData.isUploaded);
    EXPECT_EQ(onDisk->metaData.ownerPlayerId, "ada");
}

TEST_F(CloudSaves, CorruptAndHostileRecordsHarmNothing) {
    StartOn("desk");
    PlayUntil(100, 1);
    const std::string good = store.Read(shopName);
    const std::string settingsPath = StoreFileIO::FilePath("Settings", "GameSettings");
    // Writes a record into the store without the game's checks: a header line, then the data. 999
    // seconds is more than the shop's 100, so by play time alone each record would win. INT64_C
    // keeps the shift in 64 bits.
    const auto plant = [&](const std::string& name, const std::string& folder, const std::string& data) {
        const Json header = Json::Object{{"description", folder}, {"played", 999}, {"modified", INT64_C(1) << 62}};
        Files::Write(storePath + "/ada/saves/" + name + ".saved", header.ToText() + "\n" + data);
    };
    // The first three aim at places outside the save folder, or at the settings file, through the
    // folder or the name. The next three have data that is not gzip, is cut in half or unpacks to
    // one byte over the limit. The last uses the real shop's name but holds no header.
    plant("escape", "../..", good);
    plant("..", "Savegame", good);
    plant("GameSettings", "Settings", good);
    plant("garbage", "Savegame", "not gzip");
    plant("cut", "Savegame", good.substr(0, good.size() / 2));
    plant("bomb", "Savegame", Gzip::Compress(std::string(StoreFolder::MaxDataBytes + 1, ' ')));
    plant(shopName, "Savegame", Gzip::Compress("{}"));
    Files::Write(storePath + "/ada/saves/empty.saved", "");

    // A start has to report the bad records and still go on to the rest.
    for (const char* error : {"no save game of ours", "Invalid cloud save name", "Error opening files",
                              "Error loading files", "damaged or cut short", "too large", "header of a save game"}) {
        ExpectLoggedError(error);
    }
    StartOn("desk");
    EXPECT_TRUE(PlatformIntegration::Instance().StoreIsReady());
    EXPECT_THAT(MoneyOfListedShops(), ElementsAre(1));
    // "metaData" belongs to a save game, so finding it here would mean that the planted record had
    // replaced the settings.
    EXPECT_THAT(Files::Read(settingsPath), testing::Not(testing::HasSubstr("metaData")));
    // The store lies inside this data folder and holds escape.saved, so the search is for the
    // .brin file that a download would have written.
    EXPECT_THAT(Files::List(dataFolder.Path(), Files::Depth::WithSubfolders),
                testing::Not(testing::Contains(testing::HasSubstr("escape.brin"))));
}

} // namespace gleanwick
