/*
 * Checks the game's own story and event files in two ways: what loading derives from them, and
 * whether a mistake is reported by the member or file it belongs to. For mistakes within one file,
 * a piece of the text is replaced, the result is read strictly and the start of the message is
 * compared. For mistakes across files, the loaded assets are edited in memory and checked
 * together. Every test launches the game before it touches the data.
 */
#include "customers/stories/story_assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/io/asset_files.h"
#include "localisation/terms/brin_loca.h"
#include "support/story_test.h"

namespace gleanwick {
namespace {

using StoryData = StoryTest;

/// The error from reading `file` with one piece of its text replaced; empty when there is none.
template <class Asset>
std::string ErrorIn(const std::string& file, std::string_view from, std::string_view to) {
    std::string text = AssetFiles::ReadText(file);
    // Only the first occurrence is replaced. If `from` isn't in the file, find gives npos and
    // replace throws std::out_of_range outside the try block, so an outdated row fails instead of
    // passing unnoticed.
    text.replace(text.find(from), from.size(), to);
    Asset asset;
    // The name comes from the file's path rather than its text, so it has to be set apart from the
    // reading.
    asset.name = AssetFiles::NameOf(file);
    try {
        const Json json = Json::Parse(text);
        FromJson(JsonInput(json, Reading::Strict), asset);
    } catch (const JsonError& error) {
        return error.what();
    }
    // An empty result fails the callers' comparison, as no row expects an empty message.
    return {};
}

/// The members of a line's text, one for each language of the game.
std::string TextInEveryLanguage() {
    std::vector<std::string> members;
    for (const BrinLanguage language : BrinLoca::GetAllLanguages()) {
        // Gives pairs such as "german": "a". Lines inserted by a test need a text in each
        // language, or the missing text could be reported instead of the mistake under test.
        members.push_back(fmt::format(R"("{}": "a")", Utf8::ToLower(EnumName(language))));
    }
    return fmt::format("{}", fmt::join(members, ", "));
}

// The members are views, so any text built at run time must be kept in a variable that outlives
// the loop over the rows. `reported` is only the beginning of the expected message.
struct Mistake {
    std::string_view from;
    std::string_view to;
    std::string_view reported;
};

TEST_F(StoryData, IdsAndTermsAreDerived) {
    Launch();
    const std::vector<StoryLine>& lines = Talk("Hello").lines;
    // Lines without a name of their own are numbered from one, so index 1 ends in 2; the line at
    // index 4 is called after its choice instead.
    EXPECT_EQ(lines[1].LocaID(), "Stories/HazelsTable_Hello_2");
    EXPECT_EQ(lines[4].locaLineID, "HazelsTable_Hello_Tea");
    EXPECT_TRUE(lines[4].Character->IsPlayer());
    EXPECT_EQ(BrinLoca::Instance().GetRaw(lines[4].LocaID(), BrinLanguage::German), "Der Tee natürlich.");
    EXPECT_EQ(lines[6].choiceRequirementLine, lines[4].locaLineID);
    // A line can depend on a choice made in another conversation, which is why the requirement
    // holds the line's full id and not an index.
    EXPECT_EQ(Talk("Found").lines[1].choiceRequirementLine, lines[4].locaLineID);
    EXPECT_EQ(Talk("Found").buyInfo, Talk("Wish").buyInfo);
    EXPECT_EQ(Talk("Attic").box->locaID, "Stories/HazelsTable_Attic_1");
    const std::vector<StoryConversation>& conversations = Story().conversations;
    EXPECT_EQ(Story().GetNextConversation(&conversations.front()), &conversations[1]);
    EXPECT_EQ(Story().GetNextConversation(&conversations.back()), nullptr);

    // Reloading links each story to its teller once, however many stories a character has.
    EXPECT_THAT(Hazel().stories, testing::Contains(&Story()));
    // These are copies taken before the reload; references would only compare the new lists with
    // themselves.
    const std::vector<CustomerStory*> hazels = Hazel().stories;
    const std::vector<CustomerStory*> party = TeaParty().stories;
    // Two empty lists would be equal too, so the comparison after the reload needs at least one
    // story here.
    ASSERT_THAT(party, testing::SizeIs(testing::Ge(1)));
    Game().gameDataContainer->ReloadAll();
    EXPECT_EQ(Hazel().stories, hazels);
    EXPECT_EQ(TeaParty().stories, party);
}

TEST_F(StoryData, MistakesInAStoryNameTheirMember) {
    Launch();
    const std::string text = TextInEveryLanguage();
    // Double braces are fmt's escape for single ones. The replaced text follows an opening brace,
    // so this completes a conversation "More", then opens another and ends with the original
    // "Photo" id, which keeps the JSON well formed.
    const std::string secondBox = fmt::format(R"("id": "More", "type": "Box", "requirements": [{{"WaitDays": 2}}],
        "box": {{"itemsInBox": ["Teapot"]}}, "lines": [{{{}}}]}}, {{"id": "Photo",)",
                                              text);
    // Milk gets a new text and its object is closed; the text that used to follow Milk now belongs
    // to Rum. That makes three options in a row.
    const std::string thirdOption = fmt::format(R"("choice": "Milk", {}}}, {{"choice": "Rum")", text);
    // The reported member need not be the edited one: giving "Found" another buyInfo is reported
    // at conversations[1], while reusing an id is reported at the later conversation, index 2.
    for (const auto& [from, to, reported] : std::initializer_list<Mistake>{
             {R"("id": "Hello")", R"("id": "")", "conversations[0].id"},
             {R"("id": "Hello")", R"("id": "Done")", "conversations[0].id"},
             {R"("id": "Found")", R"("id": "Hello")", "conversations[2].id: is used twice"},
             {R"("id": "Found")", R"("id": "Found", "buyInfo": {"tag": "Toys"})", "conversations[1].buyInfo: differs"},
             {R"("id": "Found")", R"("id": "Found", "type": "Request")", "conversations[1].type: a Dialogue must"},
             {R"("BoxDialogue")", R"("Dialogue")", "conversations[3].type: a BoxDialogue must"},
             {R"("id": "Photo",)", secondBox, "conversations[3].type: the next Box"},
             {R"("choice": "Tease")", R"("who": "Otto")", "conversations[4].lines[5].after"},
             {R"("choice": "Milk")", thirdOption, "conversations[0].lines[6].choice: options come in adjacent pairs"},
             {R"("german": "Der Tee natürlich.")", R"("german": "")", "conversations[0].lines[4].german"},
             {R"("who": "Player")", R"("who": "Nobody")", "conversations[0].lines[1].who"},
             {R"("WaitDays")", R"("Wait")", "conversations[0].requirements[0]"},
             {R"("mainCharacter": "Hazel")", R"("gameEvent": "TeaParty")", "conversations[0].lines[0].who"},
         }) {
        const std::string error = ErrorIn<CustomerStory>("data/stories/HazelsTable.json", from, to);
        EXPECT_TRUE(error.starts_with(reported)) << to << " gave: " << error;
    }
}

TEST_F(StoryData, MistakesInAnEventNameTheirMember) {
    Launch();
    // The row for the music removes the member altogether, while the others keep it and give it a
    // value that must be refused.
    for (const auto& [from, to, reported] : std::initializer_list<Mistake>{
             {R"("hash": 2)", R"("hash": 0)", "hash"},
             {R"(["Porcelain", "Kitchen"])", "[]", "itemTags"},
             {R"("music": "music/tea_party",)", "", "music"},
             {"[3, 4]", "[3, 40]", "sideCharacters"},
             {"TeaTable", "CafeTable", "decoration[0].furniture"},
         }) {
        const std::string error = ErrorIn<GameEvent>("data/events/TeaParty.json", from, to);
        EXPECT_TRUE(error.starts_with(reported)) << to << " gave: " << error;
    }
}

TEST_F(StoryData, MistakesAcrossFilesNameTheFile) {
    Launch();
    const auto error = [] {
        try {
            CheckStoryAssets(*Game().gameDataContainer);
        } catch (const AssetError& found) {
            return std::string(found.what());
        }
        return std::string();
    };
    // Shows that the unedited files pass, so the errors below come from the edits.
    EXPECT_EQ(error(), "");
    Talk("Found").lines.back().unlocks.clear();
    EXPECT_TRUE(Strings::Contains(error(), "data/events/TeaParty.json")) << error();
    // The unlocks cleared above stay cleared, so two mistakes exist now, and the message has to
    // name this one.
    Talk("Attic").requirements[0].Value = "CoffeeParty";
    EXPECT_TRUE(Strings::Contains(error(), "HazelsTable.json: conversations[3].requirements")) << error();
}

} // namespace
} // namespace gleanwick
