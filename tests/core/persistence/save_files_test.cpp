/*
 * Checks how shops are written to disk, listed, loaded, backed up and deleted, using real files
 * below a temporary data folder. A typical test makes a save with SavedTwice, so that file and
 * backup differ by their day, then damages, removes or copies files and looks at what listing and
 * loading return. The day therefore tells which of the two files was read. Listing reads headers,
 * while Reload goes through a header to the whole save. Several tests also read the captured log,
 * so the order of file access and log checks matters.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/file_time.h"
#include "core/persistence/savegame_utils.h"
#include "core/persistence/store_file_io.h"
#include "engine/base/scope_exit.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/temporary_data_folder.h"

#include <filesystem>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// GoogleTest builds a new fixture object for each test, so the data folder and what is in it are
// not shared between tests.
class SaveFiles : public EngineTest {
protected:
    std::string Folder() const { return dataFolder.Path() + "/Android/Savegame/"; }
    std::string PathOf(const BrinSaveGame& save) const { return Folder() + save.metaData.saveName + ".brin"; }

    /// Its file is on day 2 and its backup on day 1.
    static std::shared_ptr<BrinSaveGame> SavedTwice(const std::string& shopName) {
        // The day is left as New sets it, which the tests expect to be 1. The second Save turns
        // that first file into the backup, so one call to Save would not be enough here.
        auto save = BrinSaveGame::New(shopName, "Robin");
        save->Save();
        save->metaData.day = 2;
        save->Save();
        return save;
    }

    static std::shared_ptr<BrinSaveGame> Reload(const BrinSaveGame& save) {
        // GetSavegame runs on a temporary header built from the save's own, so the save passed in
        // stays as it was and can be compared with the result.
        return BrinSaveGameMetaData(save.metaData).GetSavegame();
    }

    // Names come in the order in which the listing returns them, and callers that use ElementsAre
    // depend on that order.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const BrinSaveGameMetaData& header : BrinSaveGameMetaData::GetAllExistingSaveGames()) {
            names.push_back(header.saveName);
        }
        return names;
    }

    TemporaryDataFolder dataFolder;
};

TEST_F(SaveFiles, TheHeaderComesFirstAndTheBackupIsThePreviousSave) {
    // The quote, brace and backslash in the name are characters that a search for the header's
    // closing bracket could mistake for structure.
    const auto save = SavedTwice("Ann's \"{Shop}\\");
    const std::string name = save->metaData.saveName;
    EXPECT_THAT(Files::List(Folder()), ElementsAre(name + ".brin", name + ".brin.backup"));

    const std::string text = Files::Read(PathOf(*save));
    EXPECT_THAT(text, StartsWith("{\n  \"metaData\": {\n    \"playerName\": \"Robin\","));
    // The words may not occur anywhere in the text, neither as a key nor inside a value, so these
    // fields must stay out of the file.
    EXPECT_THAT(text, Not(testing::ContainsRegex("isNew|shopOpen|broke|cameraColor")));
    EXPECT_EQ(BrinSaveGameMetaData::GetAllExistingSaveGames().at(0).shopName, save->metaData.shopName);
    // This has to be checked before Reload below, which does read the whole save.
    EXPECT_THAT(LoggedLines("Loading file"), IsEmpty()) << "a whole save is listed without being read";
    // The times can only be equal while the clock stands still between Save and this line. The
    // stamp 70-01-01-00-00-00 that other tests expect shows the time at which it stands.
    EXPECT_EQ(Reload(*save)->metaData.lastPlayed, FileTime::Now());
    EXPECT_EQ(BrinSaveGame::TryLoadBackup("Savegame", name).content->metaData.day, 1);
}

TEST_F(SaveFiles, ABrokenSaveLoadsFromItsBackupAndNeverReplacesIt) {
    ExpectLoggedError("Serializer error: ");
    const std::string whole = Files::Read(PathOf(*SavedTwice("Model")));
    // This is well-formed JSON with a readable day of 9, but a member of the wrong type. Since day
    // 1 is expected below, nothing of a half-read file may be kept.
    const std::string wrongShape = R"({"metaData": {"day": 9}, "extras": "secret"})";
    // Another shop's whole file, but for what follows it.
    const std::string trailed = whole + std::string("\0garbage", 8);
    // The length 8 above counts the zero byte and the seven letters after it; without it the
    // string would end at the zero. The texts null and {} parse as JSON and must still count as
    // broken saves.
    for (const std::string& broken :
         {whole.substr(0, whole.size() - 40), {}, {"null"}, {"{}"}, {"\x89PNG\xff"}, wrongShape, trailed}) {
        SCOPED_TRACE(broken);
        const auto save = SavedTwice("Shop");
        Files::Write(PathOf(*save), broken);

        const auto loaded = Reload(*save);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->metaData.day, 1);
        // Model and the shops of earlier rounds are still in the folder, so the listing is
        // searched for this save instead of being compared as a whole. Day 1 shows that its header
        // came from the backup.
        EXPECT_THAT(BrinSaveGameMetaData::GetAllExistingSaveGames(),
                    testing::Contains(testing::AllOf(Field(&BrinSaveGameMetaData::saveName, save->metaData.saveName),
                                                     Field(&BrinSaveGameMetaData::day, 1))));

        // The first Save finds a broken main file and must not make it the backup, so the backup
        // stays on day 1. By the second Save the main file is whole and on day 3, so it may become
        // the backup.
        loaded->metaData.day = 3;
        loaded->Save();
        EXPECT_EQ(BrinSaveGame::TryLoadBackup("Savegame", save->metaData.saveName).content->metaData.day, 1);
        loaded->Save();
        EXPECT_EQ(BrinSaveGame::TryLoadBackup("Savegame", save->metaData.saveName).content->metaData.day, 3);
    }
    // An error about a wrong value may be logged, but the value itself must not appear in the log.
    EXPECT_THAT(LoggedLines("secret"), IsEmpty());
}

TEST_F(SaveFiles, ASaveWithABrokenBackupTooIsListedAsDamagedAndReportedOnce) {
    AllowLoggedError("Serializer error: ");
    const auto broken = SavedTwice("Broken");
    const auto good = SavedTwice("Good");
    const std::string whole = Files::Read(PathOf(*broken));
    // Keeps everything up to the last indented closing brace; the 3 is two spaces and the brace.
    // The outer object stays open, so the file cannot be parsed as a whole, yet the header at its
    // start is complete.
    const std::string cutBehindTheHeader = whole.substr(0, whole.rfind("  }") + 3);
    const std::string damages[] = {"", "\x89PNG\xff", "{\"metaData\": {", cutBehindTheHeader};
    // Four damages for each of the two files give 16 pairs. In 7 of them at least one file has a
    // readable header, as 16 less the 3 times 3 pairs without one.
    for (const std::string& main : damages) {
        for (const std::string& backup : damages) {
            SCOPED_TRACE(fmt::format("{} and {}", main, backup));
            Files::Write(PathOf(*broken), main);
            Files::Write(PathOf(*broken) + ".backup", backup);
            // Without this, reports from earlier rounds would be counted in the check for exactly
            // one report below.
            ForgetLoggedLines();
            const auto listed = BrinSaveGameMetaData::GetAllExistingSaveGames();
            ASSERT_EQ(listed.size(), 2U);
            // The order of the two saves is not relied on: the damaged one is found by its name,
            // and the other one further down by comparing addresses within the list.
            const auto& damaged = listed.at(0).saveName == broken->serializedFile ? listed.at(0) : listed.at(1);
            EXPECT_EQ(damaged.saveName, broken->serializedFile);
            EXPECT_TRUE(damaged.isDamaged);
            // Whatever header could be read still tells the shop's name.
            const bool hasHeader = main == cutBehindTheHeader || backup == cutBehindTheHeader;
            EXPECT_EQ(damaged.shopName, hasHeader ? "Broken" : "");
            EXPECT_FALSE((&damaged == &listed.at(0) ? listed.at(1) : listed.at(0)).isDamaged);

            // The reports are taken before GetJsonFile and GetSavegame run, because those read the
            // broken files again and log errors of their own.
            const std::vector<std::string> reports = LoggedErrors(broken->serializedFile);
            ASSERT_THAT(reports, testing::SizeIs(1)) << "one line for the file and its backup";
            // The path named is that of the main file, whichever damage its backup has.
            EXPECT_THAT(reports[0], testing::AllOf(StartsWith("Failed to get meta data: Fail"),
                                                   testing::EndsWith("(" + PathOf(*broken) + ")")));
            EXPECT_EQ(StoreFileIO::GetJsonFile<BrinSaveGame>("Savegame", broken->serializedFile).status,
                      FileIOStatus::FailDeserialize);

            // The list is const, so GetSavegame is called on a copy. It gives null when neither
            // the file nor its backup can be loaded.
            BrinSaveGameMetaData header = damaged;
            EXPECT_EQ(header.GetSavegame(), nullptr);
        }
    }
    // The log was last cleared at the start of the final round, so these errors come from that
    // round only.
    EXPECT_THAT(LoggedErrors("Serializer error: "), Not(IsEmpty())) << "reading outside a listing reports each time";
    for (const std::string& error : LoggedErrors("Serializer error: ")) {
        EXPECT_THAT(error, HasSubstr(Folder()));
    }
}

TEST_F(SaveFiles, TheHeaderEndsWithinThePeekWhateverTheNames) {
    // One letter with 20000 combining accents of two bytes makes a single grapheme of 40001 bytes.
    // No cut that fits a header can keep it whole.
    std::string accented = "a";
    for (int i = 0; i < 20000; ++i)
        accented += "\u0301";
    std::string faces;
    for (int i = 0; i < 6000; ++i)
        faces += "😀";
    // An odd count, so that half of it falls inside a family.
    std::string families;
    // A family is four emoji of four bytes with three joiners of three bytes between them, 25
    // bytes in all, so the name has 75025 bytes.
    for (int i = 0; i < 3001; ++i)
        families += "👨‍👩‍👧‍👦";
    const std::pair<std::string, std::string> names[] = {{accented, "Robin"},
                                                         {"Shop", faces},
                                                         {accented, faces},
                                                         {std::string(5000, '\x01'), accented + "é"},
                                                         {families, "Robin"}};
    for (const auto& [shopName, playerName] : names) {
        SCOPED_TRACE(shopName.size() + playerName.size());
        const auto save = BrinSaveGame::New(shopName, playerName);
        // The owner's id is also far too long for the header, but it is not a name to display. It
        // only has to come back in full from the whole load below.
        save->metaData.ownerPlayerId = std::string(30000, 'p');
        ASSERT_EQ(save->Save(), FileIOStatus::Success);

        const auto peek = StoreFileIO::GetMetaData<BrinSaveGameMetaData>("Savegame", save->serializedFile);
        ASSERT_TRUE(peek.Succeeded());
        // The header may hold shortened names, but each has to be a true beginning of the full
        // name.
        for (const auto& [cut, full] :
             {std::pair{peek.content.shopName, shopName}, {peek.content.playerName, playerName}}) {
            EXPECT_TRUE(full.starts_with(cut));
            // Decoding and encoding again gives the same bytes only if no character was split at
            // the end.
            EXPECT_EQ(Utf8::Encode(Utf8::Decode(cut)), cut) << "cut between two characters";
            // The stricter rule applies only if the first grapheme is shorter than the cut, as
            // otherwise there is no boundary to cut at. For the families, the cut must fall on a
            // multiple of 25 bytes.
            if (Utf8::NextGrapheme(full, 0) < cut.size()) {
                EXPECT_EQ(Utf8::GraphemeStartByte(full, cut.size()), cut.size()) << "cut between two graphemes";
            }
        }
        // Loading the whole save must restore what the header had to shorten.
        const auto loaded = Reload(*save);
        EXPECT_EQ(loaded->metaData.shopName, shopName);
        EXPECT_EQ(loaded->metaData.playerName, playerName);
        EXPECT_EQ(loaded->metaData.ownerPlayerId, save->metaData.ownerPlayerId);
        loaded->metaData.Delete();
    }
    // Around the edge, where a header just fits or just does not.
    for (std::size_t length = 15000; length <= 16500; length += 100) {
        const auto save = BrinSaveGame::New("Edge", std::string(length, 'e'));
        save->Save();
        EXPECT_TRUE(StoreFileIO::GetMetaData<BrinSaveGameMetaData>("Savegame", save->serializedFile).Succeeded())
            << length;
        save->metaData.Delete();
    }
    const auto plain = BrinSaveGame::New(std::string(100, 'W'), std::string(100, 'W'));
    plain->Save();
    EXPECT_THAT(Files::Read(PathOf(*plain)), Not(HasSubstr("metaDataInFull"))) << "a usual save is written as before";
}

TEST_F(SaveFiles, ASaveWhoseFileIsGoneIsListedFromItsBackupAndDeletedWithIt) {
    const auto save = SavedTwice("Kept");
    // Only the main file goes; the backup on day 1 is what the listing has left to read.
    std::filesystem::remove(PathOf(*save));

    auto listed = BrinSaveGameMetaData::GetAllExistingSaveGames();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].saveName, save->serializedFile);
    EXPECT_EQ(listed[0].day, 1);
    const auto loaded = listed[0].GetSavegame();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(listed[0].isDamaged);
    EXPECT_EQ(loaded->metaData.shopName, "Kept");

    // Delete must also remove a backup that has no main file, or the save would show up again in
    // the next listing.
    listed[0].Delete();
    EXPECT_FALSE(std::filesystem::exists(PathOf(*save) + ".backup"));
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(SaveFiles, ACopyInAFolderWithinOrAFolderInPlaceOfASaveIsToldOfNotListedAsDamaged) {
    const auto save = SavedTwice("Shop");
    std::filesystem::create_directories(Folder() + "copies");
    // The first copy has the name of the listed save and the second a name of its own. Neither may
    // add an entry, so the listing must stay at one.
    std::filesystem::copy_file(PathOf(*save), Folder() + "copies/" + save->serializedFile + ".brin");
    std::filesystem::copy_file(PathOf(*save), Folder() + "copies/Aside_24-01-02-03-04-05.brin");

    const auto listed = BrinSaveGameMetaData::GetAllExistingSaveGames();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].saveName, save->serializedFile);
    EXPECT_FALSE(listed[0].isDamaged);
    EXPECT_THAT(LoggedLines("Aside_24-01-02-03-04-05.brin"), Not(IsEmpty())) << "said, not hidden silently";

    std::filesystem::create_directories(Folder() + "Hollow_24-01-02-03-04-05.brin");
    EXPECT_EQ(BrinSaveGameMetaData::GetAllExistingSaveGames().size(), 1U);
    EXPECT_THAT(LoggedLines("Hollow_24-01-02-03-04-05.brin"), Not(IsEmpty()))
        << "a folder in place of a save is told of";
}

TEST_F(SaveFiles, AWriteThatFailsAtAnyStepLeavesThePreviousSave) {
    ExpectLoggedError("No space left on device");
    // Faults are cleared on leaving the test by whatever path, so that they cannot reach later
    // tests.
    const ScopeExit heal([] { Files::InjectFaults({}); });
    // The numbers are the file steps that Save takes with and without a backup. A change to how
    // Save writes has to change them too.
    for (const auto [withBackup, steps] : {std::pair{true, 10}, {false, 5}}) {
        // Steps count from 0, so the last round, where failing equals steps, lets Save succeed.
        // With a backup, failing 0 to 9 must fail and 10 must pass, which pins the count at
        // exactly 10.
        for (int failing = 0; failing <= steps; ++failing) {
            SCOPED_TRACE(failing);
            const auto save = SavedTwice("Shop");
            save->serializedBackups = withBackup;
            save->metaData.day = 3;
            // The counter lives in the mutable lambda and starts at 0 for each Save, so exactly
            // one step fails. SavedTwice has to run before this, or its own steps would be
            // counted.
            Files::InjectFaults(
                [failing, step = 0](Files::Step, const std::string&) mutable { return step++ == failing; });
            const FileIOStatus status = save->Save();
            // Faults end here so that the reads below see the files as Save left them.
            Files::InjectFaults({});

            EXPECT_EQ(status, failing < steps ? FileIOStatus::FailDiskSpace : FileIOStatus::Success);
            EXPECT_EQ(Reload(*save)->metaData.day, failing < steps ? 2 : 3);
            EXPECT_TRUE(BrinSaveGame::TryLoadBackup("Savegame", save->serializedFile).Succeeded());
        }
    }
}

TEST_F(SaveFiles, AFileDoesNotSteerWhereItIsWritten) {
    const std::string name = "Shop_24-03-05-14-07-09";
    // The content names another folder and file and turns backups off. The listing at the end,
    // with the backup in the usual place, shows that none of this is followed. The time is the
    // largest signed 64-bit number.
    StoreFileIO::SetTextFileContent("Savegame", name,
                                    R"({"metaData": {"saveName": "../x", "lastPlayed": 9223372036854775807},
        "serializedFolder": "../..", "serializedFile": "x", "serializedBackups": false})",
                                    false);
    const auto save = BrinSaveGame::Load("Savegame", name);
    // The field tm_year counts from 1900, so the time must come out later than the year 2100 and
    // not wrap into the past.
    EXPECT_GT(save->metaData.LastPlayedLocalTime().tm_year, 200);
    save->Save();
    EXPECT_THAT(Files::List(dataFolder.Path(), Files::Depth::WithSubfolders),
                ElementsAre("Android/Savegame/" + name + ".brin", "Android/Savegame/" + name + ".brin.backup"));
}

TEST_F(SaveFiles, ANewShopNeverTakesTheNameOfAnother) {
    // Every name leads to the same stamped file name, as the clock stands still and a space
    // becomes an underscore. Each save is written before the next New, which then moves on by a
    // second, from 00 to 03.
    for (const char* name : {"Shop", "Shop", "Shop_70-01-01-00-00-00", "Shop 70-01-01-00-00-00"}) {
        BrinSaveGame::New(name, "Robin")->Save();
    }
    EXPECT_THAT(Listed(), ElementsAre("Shop_70-01-01-00-00-00", "Shop_70-01-01-00-00-01", "Shop_70-01-01-00-00-02",
                                      "Shop_70-01-01-00-00-03"));
}

TEST_F(SaveFiles, AnOldNameIsReplacedAndTheLongerPlayedSaveWins) {
    const auto writeOld = [](int playTime) {
        const auto save = BrinSaveGame::New("Old Shop", "Robin");
        save->metaData.playTime = playTime;
        // Writes the save under a name without a time stamp; the save's own Save is not called, so
        // no stamped file is made here.
        StoreFileIO::SetTextFileContent("Savegame", "Old Shop", *save);
    };
    // The rounds build on each other. First 50 is taken over, then 20 loses to the 50 already
    // there, then 90 replaces it.
    for (const auto [playTime, kept] : {std::pair{50, 50}, {20, 50}, {90, 90}}) {
        writeOld(playTime);
        // Listing is what moves the old file to its stamped name, so it has to come before the
        // Load below.
        EXPECT_THAT(Listed(), ElementsAre("Old_Shop_70-01-01-00-00-00"));
        EXPECT_EQ(BrinSaveGame::Load("Savegame", "Old_Shop_70-01-01-00-00-00")->metaData.playTime, kept);
        EXPECT_FALSE(BrinSaveGame::Exists("Savegame", "Old Shop"));
    }
}

TEST_F(SaveFiles, DeletingAnOwnedSaveLeavesAMarker) {
    SavedTwice("Plain")->metaData.Delete();
    EXPECT_THAT(Files::List(Folder()), IsEmpty());

    const auto owned = SavedTwice("Owned");
    owned->metaData.ownerPlayerId = "player";
    // The owner has to be in the file before Delete. One file then stays behind without a backup;
    // it is not listed, but it can still be loaded.
    owned->Save();
    owned->metaData.Delete();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Files::List(Folder()), ElementsAre(owned->serializedFile + ".brin"));
    EXPECT_EQ(Reload(*owned)->metaData.playTime, 1);
}

TEST_F(SaveFiles, OnlyTheStartOfAFileIsSearchedForTheHeaderButALongOneIsStillListed) {
    // As older versions wrote it.
    const std::string name = "Shop_24-03-05-14-07-09";
    const std::string player(17000, 'x');
    // Doubled braces are single ones in the result of fmt::format. The name of 17000 letters puts
    // the end of the header beyond the part that is peeked at.
    StoreFileIO::SetTextFileContent(
        "Savegame", name,
        fmt::format("{{\n  \"metaData\": {{\"playerName\": \"{}\", \"day\": 4}},\n  \"shopTimer\": 1\n}}", player),
        false);
    const auto peek = StoreFileIOStandalone::GetMetaData("Savegame", name, "brin");
    EXPECT_EQ(peek.status, FileIOStatus::FailRead);
    EXPECT_THAT(peek.content, HasSubstr("no open or close brackets: -1, "));

    // When the peek fails, the listing must fall back on the whole file, so the full name and day
    // 4 are found and the save does not count as damaged.
    const auto listed = BrinSaveGameMetaData::GetAllExistingSaveGames();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_FALSE(listed[0].isDamaged);
    EXPECT_EQ(listed[0].playerName, player);
    EXPECT_EQ(listed[0].day, 4);
}

TEST_F(SaveFiles, MovingOntoItselfKeepsTheFile) {
    StoreFileIO::SetTextFileContent("Notes", "a", "text", false);
    // Clearing the target before the move would delete the source here. The second move then shows
    // that the text is still there.
    StoreFileIO::MoveFile("Notes", "a", "a");
    StoreFileIO::MoveFile("Notes", "a", "b");
    EXPECT_EQ(StoreFileIO::GetTextFileContent("Notes", "b").content, "text");
    EXPECT_EQ(StoreFileIO::GetTextFileContent("Notes", "a").status, FileIOStatus::FailDidNotExist);
}

TEST(SavegameUtils, SafeNamesAreTheirOwnSafeForm) {
    // Months count from 0 and years from 1900, so 2 is March and 124 is 2024, which gives
    // 24-03-05-14-07-09.
    const std::tm time{.tm_sec = 9, .tm_min = 7, .tm_hour = 14, .tm_mday = 5, .tm_mon = 2, .tm_year = 124};
    // A space or slash becomes an underscore, while an apostrophe, a stray byte or the two bytes
    // of ö become one X each. Old stamps are dropped and a name with nothing left becomes
    // Savegame. In the last case, 81 characters are cut to 80, and the underscore then at the end
    // goes too, leaving 79.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann's Shop", "AnnXs_Shop"},
        {" ", "Savegame"},
        {"../../Möbel\xff", ".._.._MXbelX"},
        {"Shop_24-03-05-14-07-09_24-03-06-10-00-00", "Shop"},
        {std::string(100, 'a'), std::string(80, 'a')},
        {std::string(79, 'a') + " b", std::string(79, 'a')},
    };
    for (const auto& [name, safe] : cases) {
        const std::string stamped = safe + "_24-03-05-14-07-09";
        EXPECT_EQ(SavegameUtils::ToSafeFilename(name, time), stamped);
        // A name that already has a stamp must come back unchanged, without a second stamp.
        EXPECT_EQ(SavegameUtils::ToSafeFilename(stamped), stamped);
    }
}

} // namespace
} // namespace gleanwick
