// Holds the content as a whole. Each file is checked as it loads; what only the code names is checked here.
#include "core/lifecycle/game_data_container.h"
#include "customers/events/game_event.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/pattern.h"
#include "engine/devices/input_actions.h"
#include "engine/io/files.h"
#include "floor/furniture/furniture_category.h"
#include "floor/furniture/furniture_template.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room_style.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/brin_loca_ressource.h"
#include "support/game_test.h"

#include <set>

namespace gleanwick {
namespace {

// These tests need the loaded content but no shop, so they launch the game and start nothing.
class Content : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static GameDataContainer& Data() { return *Game().gameDataContainer; }
};

// A name without a slash comes back whole, because find then returns npos and substr takes
// everything.
std::string FolderOf(std::string_view name) {
    return std::string(name.substr(0, name.find('/')));
}

/// Every term, picture and sound.
std::set<std::string> AllNames() {
    std::set<std::string> names;
    // Only the English containers are read, so a term counts as existing once English has it.
    for (const BrinLocaRessource* container : BrinLoca::Instance().GetAllContainers(BrinLanguage::English)) {
        for (const auto& [key, text] : container->data.List()) {
            // The container's id takes the place of a folder, which lets terms share one set with
            // pictures and sounds.
            names.insert(container->id + "/" + key);
        }
    }
    for (const Sprite& picture : Sprite::All()) {
        names.emplace(picture.Name());
    }
    for (const std::string& bank : Audio::Banks()) {
        for (const SoundEventDescription& event : SoundBank(bank).events) {
            names.insert(event.name);
        }
    }
    return names;
}

// Reads the source as plain text and looks up each quoted path whose first part is a known folder.
TEST_F(Content, EveryTermPictureAndSoundThatTheCodeNamesExists) {
    const std::set<std::string> names = AllNames();
    std::set<std::string> folders;
    std::ranges::transform(names, std::inserter(folders, folders.end()), FolderOf);

    // Wants word characters and at least one slash up to the closing quote, so an include with its
    // dot does not match. A literal followed by a plus is skipped, being only the beginning of a
    // longer name.
    const Pattern literal(R"re("(\w+/[\w/]+)"(?! *\+))re");
    const std::string root = GLEANWICK_TESTS_DIR "/../src/";
    int found = 0;
    for (const std::string& file : Files::List(root, Files::Depth::WithSubfolders)) {
        const std::string code = Files::Read(root + file);
        for (const PatternMatch& match : literal.Matches(code)) {
            const std::string name(match.Group(1));
            // Input actions are written in the same form, and a folder without any content name
            // belongs to something else.
            if (!folders.contains(FolderOf(name)) || InputActions::Instance().Find(name)) continue;
            ++found;
            // An item's markers are named without the way they point.
            EXPECT_TRUE(names.contains(name) || names.contains(name + "_up")) << "src/" << file << " names " << name;
        }
    }
    // Guards the test itself: with a wrong root or pattern the loop would check nothing and still
    // pass.
    EXPECT_GT(found, 100);
}

TEST_F(Content, EveryThemeAndCategoryHasAName) {
    for (const ItemTag* tag : ItemTag::GetAll()) {
        EXPECT_TRUE(BrinLoca::HasKey(tag->LocaID())) << "data/items/tags.json: " << tag->name;
    }
    for (const FurnitureCategory* category : FurnitureCategory::GetAll()) {
        EXPECT_TRUE(category->hidden || BrinLoca::HasKey("Game/" + category->locaID))
            << "data/categories/" << category->name << ".json: locaID";
    }
}

TEST_F(Content, EveryRewardBelongsToOneEventAndNothingIsOnTwoCards) {
    // Both sets live across all the cards, so a piece listed twice is caught on one card as well
    // as on two.
    std::set<const FurnitureTemplate*> pieces;
    // A paint is a style together with an index: index 0 and index 1 of one style may be on
    // different cards.
    std::set<std::pair<const RoomStyle*, int>> paints;
    for (const ProgressionData* card : Data().researchCards) {
        SCOPED_TRACE("data/research/" + card->name + ".json");
        const auto isRewardOf = [card](const GameEvent* event) { return event->unlockableFurniture == card; };
        // Checks both directions: a card marked as an event's must be the reward of exactly one
        // event, and an unmarked card of none.
        EXPECT_EQ(std::ranges::count_if(GameEvent::All(), isRewardOf), card->eventUnlock ? 1 : 0) << "eventUnlock";
        for (const ProgressionDataLevel& level : card->levels) {
            for (const FurnitureTemplate* piece : level.furnitures) {
                EXPECT_TRUE(pieces.insert(piece).second) << "furnitures: " << piece->name;
            }
            for (const RoomStyleEntry& paint : level.roomStyleEntries) {
                EXPECT_TRUE(paints.emplace(paint.style, paint.index).second)
                    << "roomStyleEntries: " << paint.style->name;
            }
        }
    }
}

/// Every file that README.md and docs/ name, and every page that they link to. A name with a placeholder is a pattern.
TEST_F(Content, EveryFileAndPageThatTheDocsNameExists) {
    // What a reader is shown how to add, and what the game writes into the data folder.
    const std::set<std::string> examples = {"people/tops/aran.svg", "preferences.json"};
    const Pattern named(R"re(`([\w./-]+\.(?:json|iso|svg|parts|abc|md))`)re");
    // The group ends before a hash, so a link to "shop.md#rooms" checks "shop.md". A link that
    // begins with the hash points into its own page and does not match.
    const Pattern linked(R"re(\]\(([^)#:]+)[^)]*\))re");
    const std::string root = GLEANWICK_TESTS_DIR "/../";
    const std::vector<std::string> assets = Files::List(root + "assets", Files::Depth::WithSubfolders);

    std::vector<std::string> pages = {"README.md"};
    for (const std::string& file : Files::List(root + "docs")) {
        if (file.ends_with(".md")) pages.push_back("docs/" + file);
    }
    int found = 0;
    for (const std::string& page : pages) {
        const std::string text = Files::Read(root + page);
        // For README.md rfind finds nothing, and npos + 1 wraps to 0, which gives an empty folder.
        // For a page in docs it gives "docs/".
        const std::string folder = page.substr(0, page.rfind('/') + 1);
        for (const PatternMatch& match : linked.Matches(text)) {
            ++found;
            // Links are resolved from the folder of the page that holds them, names in backticks
            // from the root or the assets.
            EXPECT_TRUE(Files::Exists(root + folder + std::string(match.Group(1))))
                << page << " links to " << match.Group(1);
        }
        for (const PatternMatch& match : named.Matches(text)) {
            std::string name(match.Group(1));
            if (examples.contains(name)) continue;
            // Leading steps upwards are dropped, because both look-ups below start from a fixed
            // folder.
            while (name.starts_with("../"))
                name.erase(0, 3);
            // The added slashes make it match whole path parts: "b.json" fits "a/b.json" but not
            // "ab.json".
            const auto isNamed = [&name](const std::string& file) { return ("/" + file).ends_with("/" + name); };
            ++found;
            EXPECT_TRUE(Files::Exists(root + name) || std::ranges::any_of(assets, isNamed))
                << page << " names " << name;
        }
    }
    // Keeps the test from passing when no page or no name is found.
    EXPECT_GT(found, 60);
}

} // namespace
} // namespace gleanwick
