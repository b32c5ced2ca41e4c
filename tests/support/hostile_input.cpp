/*
 * Turns a string of bytes into a run of the game, with one feeding method for each way that bytes
 * come in from outside. The table of readers pairs each feeder with a method that makes inputs to
 * start from, and callers pick an entry by name. Feeders for files empty the data folder, write
 * the bytes and launch anew, while those for chat, translations and rich text go on in a shop that
 * is already running. Many calls drop their result, because getting through them is the test;
 * where a rule can be checked, breaking it throws std::logic_error.
 */
#include "support/hostile_input.h"

#include "core/lifecycle/scene_names.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/base/utf8.h"
#include "engine/canvas/text_field.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "localisation/terms/brin_key_translation.h"
#include "localisation/terms/brin_loca.h"
#include "platform/twitch/irc_message.h"
#include "platform/twitch/twitch_manager.h"
#include "support/goods.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace gleanwick {
namespace {

const std::string SettingsFile = "Android/Settings/GameSettings.brin";

// A character of every general category, letters that combine and join, emoji sequences and tags. In the text reader
// the byte 0xFF (never part of UTF-8) and the byte after it stand for one of these.
constexpr std::string_view Pieces[] = {"A",
                                       "a",
                                       "ǅ",
                                       "ʰ",
                                       "店",
                                       "\u0301",
                                       "\u0903",
                                       "\u20DD",
                                       "7",
                                       "Ⅻ",
                                       "½",
                                       "_",
                                       "-",
                                       "(",
                                       ")",
                                       "«",
                                       "»",
                                       "!",
                                       "+",
                                       "€",
                                       "^",
                                       "☺",
                                       " ",
                                       "\u3000",
                                       "\u2028",
                                       "\u2029",
                                       "\n",
                                       "\t",
                                       "\x01",
                                       "\u0085",
                                       "\u200D",
                                       "\u200B",
                                       "\u202E",
                                       "\u2066",
                                       "\uFEFF",
                                       "\u00AD",
                                       "\xED\xA0\x80",
                                       "\uE000",
                                       "\U0010FFFD",
                                       "\u0378",
                                       "\xF4\x8F\xBF\xBF",
                                       "\xFF",
                                       "\xC3",
                                       "\xF0\x9F",
                                       "ที่",
                                       "क्षि",
                                       "مرحبا",
                                       "لا",
                                       "שָׁלוֹם",
                                       "한",
                                       "カ",
                                       "🇩🇪",
                                       "🇩",
                                       "👋🏽",
                                       "🏽",
                                       "👩‍👩‍👧",
                                       "👩‍❤️‍💋‍👨",
                                       "#️⃣",
                                       "1⃣",
                                       "☺️",
                                       "☺︎",
                                       "\uFE0F",
                                       "🏴󠁧󠁢󠁳󠁣󠁴󠁿",
                                       "\U000E0067",
                                       "<b>",
                                       "</b>",
                                       "<br>",
                                       "<nobr>",
                                       "</nobr>",
                                       "<size=300%>",
                                       "<size=1%>",
                                       "<wave>",
                                       "<sprite name=coin>",
                                       "<color=red>",
                                       "<lt>",
                                       "😀",
                                       "\u0E33",
                                       "\u0BCD",
                                       "\u1100\u1161\u11A8"};

// Spells out the two-byte shorthand for pieces, so that changing one byte swaps a whole character
// or tag. The bytes FF 01 become "a", the piece at index 1, and an index past the end wraps
// around. Other bytes pass unchanged, so ordinary text can be fed as it is.
std::string Unfolded(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\xFF' && i + 1 < bytes.size()) {
            // The cast makes the index the byte's value from 0 to 255 even where char is signed;
            // the increment consumes that byte, so it is not copied as text too.
            text += Pieces[static_cast<uint8_t>(bytes[++i]) % std::size(Pieces)];
        } else {
            // A 0xFF at the very end has no index after it and lands here as a broken byte.
            text += bytes[i];
        }
    }
    return text;
}

} // namespace

std::span<const HostileInput::Reader> HostileInput::Readers() {
    // Static, because the span and the references handed out by ReaderNamed point into this array
    // after the call. The entries hold member pointers, so a caller needs a HostileInput object to
    // run them.
    static constexpr Reader readers[]{
        {"save", &HostileInput::FeedSave, &HostileInput::ExampleSaves, true},
        {"settings", &HostileInput::FeedSettings, &HostileInput::ExampleSettings, true},
        {"cloud", &HostileInput::FeedCloudRecord, &HostileInput::ExampleCloudRecords},
        {"chat", &HostileInput::FeedChatLine, &HostileInput::ExampleChatLines},
        {"translation", &HostileInput::FeedTranslation, &HostileInput::ExampleTexts},
        {"rich_text", &HostileInput::FeedRichText, &HostileInput::ExampleTexts},
        {"text", &HostileInput::FeedText, &HostileInput::ExampleUnicode},
    };
    return readers;
}

const HostileInput::Reader& HostileInput::ReaderNamed(std::string_view name) {
    const auto found = std::ranges::find(Readers(), name, &Reader::name);
    // Both calls of Readers view the same static array, which is what makes the iterator
    // comparable with this end.
    if (found == Readers().end()) throw std::invalid_argument(fmt::format("There is no reader named {}", name));
    return *found;
}

// The application ends before its folder is emptied, so anything it writes while closing is
// removed too and cannot mix with the new input. The file's path is relative to the data folder,
// and its parent folders are made anew since they went with the rest.
void HostileInput::StartOverWith(const std::string& file, std::string_view content) {
    Shutdown();
    const std::filesystem::path path = std::filesystem::path(dataFolder.Path()) / file;
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directories(path.parent_path());
    Files::Write(path, content);
}

// Starts a shop only when no engine exists. Inputs fed one after another therefore share a shop,
// and what one leaves behind is still there for the next.
void HostileInput::EnsureShop() {
    if (!engine) StartShop();
}

// Carries on after loading, because a bad value may be read without complaint and do harm only
// when the shop runs, is drawn or changes the day. The frame time set here is not put back
// afterwards.
void HostileInput::PlayALittle() {
    Game().LoadScene(SceneNames::Game);
    WaitForShop();
    player.frameTime = 0.25f;
    player.Wait(3);
    Graphics::BuildFrame();
    Game().shopManager->NextDay();
    player.Wait(1);
}

// The bytes have to be in place before the launch, so that the new run finds them as its saved
// shop.
void HostileInput::FeedSave(std::string_view bytes) {
    StartOverWith("Android/Savegame/shop.brin", bytes);
    Launch();
    PlayALittle();
}

// The folder holds no saved shop here, so the game scene starts with nothing but these settings.
void HostileInput::FeedSettings(std::string_view bytes) {
    StartOverWith(SettingsFile, bytes);
    Launch();
    PlayALittle();
}

// The fuzzer could not guess a checksum, so what follows the header line is packed here unless it looks packed.
void HostileInput::FeedCloudRecord(std::string_view bytes) {
    // Without a line break, find gives npos and the whole input becomes the header. The second
    // clamp then keeps split + 1 from passing the end, where substr would throw, and the data is
    // empty. For "ab\ncd" the split is 2 and the data "cd".
    const std::size_t split = std::min(bytes.find('\n'), bytes.size());
    const std::string_view data = bytes.substr(std::min(split + 1, bytes.size()));
    // 0x1F is the first byte of the gzip signature. Data that begins with it is stored untouched,
    // which leaves a way to feed broken archives as well as sound ones with odd content.
    const std::string packed = data.starts_with("\x1f") ? std::string(data) : Gzip::Compress(data);
    StartOverWith("Store/local-player/saves/shop.saved", fmt::format("{}\n{}", bytes.substr(0, split), packed));
    Launch().Step(3);
}

// As the chat connection reads a line. What the game keeps of a viewer is one line of valid text within the limits.
void HostileInput::FeedChatLine(std::string_view bytes) {
    EnsureShop();
    // Repairing comes first, so the checks below may demand valid UTF-8 of whatever the parser
    // cuts out of the line.
    const std::string line = Utf8::Repaired(bytes);
    const IrcMessage message = IrcMessage::Parse(line);
    const auto sender = message.Sender();
    // The limit counts graphemes, not bytes, so a cut must not be judged by the text's size().
    if (Utf8::Graphemes(message.text) > IrcMessage::LongestText) throw std::logic_error("The text was not cut");
    if (sender) {
        const std::string& name = sender->displayname;
        // U+2028 and U+2029 break lines just as \r and \n do, but take several bytes in UTF-8, so
        // each is searched for as a string.
        if (Utf8::Graphemes(name) > TwitchUser::LongestName || name.find_first_of("\r\n") != std::string::npos ||
            name.find("\u2028") != std::string::npos || name.find("\u2029") != std::string::npos) {
            throw std::logic_error("A viewer's name is more than one line within the limit");
        }
        for (const std::string* text : {&name, &sender->badges, &sender->emotes, &sender->id, &sender->flags}) {
            if (!Utf8::IsValid(*text)) throw std::logic_error("A viewer's tag is no valid text");
        }
    }
    const auto command = ChatCommand::Parse(message.text);
    // Lines without a sender or without a command end here, after the checks on the parsed
    // message.
    if (!sender || !command) return;
    // The name is wrapped in markup by the game, so a name that itself looks like a tag is parsed
    // together with it.
    ParseMarkup(sender->ColouredName());
    Game().twitchManager->CommandReceived(*sender, command->name, command->arguments);
    // The shop outlives this input, so boxes ordered by commands would pile up from one line to
    // the next.
    Game().twitchManager->itemBoxes.clear();
}

// Uses the same bytes as a key, as a parameter's value and as a variable's value. Bytes such as
// "{name}" thus put a placeholder inside the value of a placeholder. ShopName keeps its value
// until the next input replaces it.
void HostileInput::FeedTranslation(std::string_view bytes) {
    EnsureShop();
    const LocaParameters parameters{{"amount", "3"}, {"name", std::string(bytes)}};
    BrinKeyTranslation(bytes).GetTranslation(parameters);
    BrinLoca::SetVariable("ShopName", std::string(bytes));
    BrinLoca::TranslateRaw("{ShopName} {name}", parameters);
    BrinLoca::HasKey(bytes);
}

void HostileInput::FeedRichText(std::string_view bytes) {
    EnsureShop();
    TextBlock block;
    block.EditSource().text = bytes;
    // The line limit of 0, 1 or 2 comes from the input's length, so the same bytes give the same
    // layout when replayed: 7 bytes give a limit of 1.
    block.Arrange(28, 300, static_cast<int>(bytes.size() % 3));
    DrawList list;
    list.Reset({1920, 1080}, Color::Black());
    block.Draw(list, {{}, {300, 300}}, {.outlineWidth = 2});

    // Escaped text must come out of the markup parser with as many characters as the plain parser
    // finds, and with no pictures. A tag that slipped through the escaping would lower the one
    // count or add to the other.
    const StyledText literal = ParseMarkup(Literal(bytes));
    if (literal.characters.size() != ParsePlain(bytes).characters.size() || !literal.pictures.empty()) {
        throw std::logic_error("Literal text was read as markup");
    }
}

// Checks one text at each stage in turn: grapheme boundaries, parsing, shaping and wrapping,
// layout and drawing, and lastly typing into the name fields. The menu stays open between inputs,
// so the application is launched only if the new game page is not in sight.
void HostileInput::FeedText(std::string_view bytes) {
    const std::string text = Unfolded(bytes);
    if (!engine || !Player::Sees("NewGame/ShopName")) Launch().Click("MainMenu/NewGame");

    // A caret that steps forwards, steps back or is put anywhere stands on the same boundaries, broken bytes and all.
    const std::vector<size_t> starts = Utf8::GraphemeStartBytes(text);
    if (starts.size() != Utf8::Graphemes(text)) throw std::logic_error("Graphemes counted and listed disagree");
    for (size_t i = 0; i < starts.size(); ++i) {
        // The last grapheme has no successor in the list, so it ends where the text ends.
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        if (Utf8::NextGrapheme(text, starts[i]) != end || Utf8::PreviousGrapheme(text, end) != starts[i])
            throw std::logic_error("Stepping over a grapheme forwards and back disagree");
        for (size_t inside = starts[i]; inside < end; ++inside)
            if (Utf8::GraphemeStartByte(text, inside) != starts[i])
                throw std::logic_error("A byte inside a grapheme has another start");
    }

    for (const bool isLiteral : {false, true}) {
        const StyledText styled = isLiteral ? ParsePlain(text) : ParseMarkup(text);
        // Whatever broken bytes went in, the parsers must hand on code points up to U+10FFFF that
        // are not surrogates, since shaping works on these.
        for (const auto& character : styled.characters)
            if (character.codePoint > 0x10FFFF || (character.codePoint >= 0xD800 && character.codePoint <= 0xDFFF))
                throw std::logic_error("A broken character reached the text engine");
        const ShapedText shaped(styled, isLiteral ? Font::Clear : Font::Rounded, isLiteral);
        // The widths run from no room at all to no limit, so wrapping must also cope with lines
        // too narrow for their content.
        for (const float width : {0.0f, 0.5f, 2.0f, 7.0f, ShapedText::Unlimited}) {
            size_t glyphs = 0;
            for (const auto& line : shaped.Wrap(width)) {
                const auto order = shaped.VisualOrder(line);
                // Adding up the visual order of every line must give each glyph's place exactly
                // once in total, which shows both a glyph lost at a break and one put on two
                // lines.
                glyphs += order.size();
                // line.end is the first glyph after the line. If that glyph joins the one before
                // it, the break fell inside a grapheme; the last line has no such glyph, hence the
                // size check.
                if (!std::isfinite(line.width) ||
                    (line.end < shaped.Glyphs().size() && shaped.Glyphs()[line.end].joinsPrevious))
                    throw std::logic_error("A line was cut inside a grapheme");
            }
            if (glyphs != shaped.Glyphs().size()) throw std::logic_error("Wrapping lost or doubled glyphs");
        }
        // The stride grows with the text, so at most 16 positions are tried: 100 bytes give a
        // stride of 7 and the positions 0, 7 and so on up to 98. Some of them fall inside a
        // character on purpose of the stride, not of the boundaries.
        for (size_t byte = 0; byte <= text.size(); byte += 1 + text.size() / 16)
            shaped.ByteAtOffset(shaped.OffsetOfByte(byte), text.size());

        TextBlock block;
        block.EditSource().text = text;
        block.EditSource().isLiteral = isLiteral;
        // The same block is measured and arranged again for each limit, so results kept from the
        // previous limit would show up here.
        for (const int maxLines : {0, 1, 2}) {
            block.Measure(24, 120, maxLines);
            block.Arrange(24, 120, maxLines);
            DrawList list;
            list.Reset({1920, 1080}, Color::Black());
            block.Draw(list, {{}, {120, 300}}, {.outlineWidth = 2});
        }
    }

    // The name fields take it as a player types it.
    for (const char* field : {"NewGame/ShopName", "NewGame/PlayerName"}) {
        TextField& typed = *Player::Find(field).Get<TextField>();
        // The page is shared between inputs, so the field may still hold the previous text.
        typed.SetText("");
        player.Click(field).Type(text).Step();
        Graphics::BuildFrame();
        // The field may cut or change what was typed; only its validity is required.
        if (!Utf8::IsValid(typed.GetText())) throw std::logic_error("A name field kept broken UTF-8");
    }
}

// Saves and returns the content of the first file listed in the save folder, so the save must be
// the first entry there. The copy is not touched by later saves.
std::string HostileInput::SavedShop() {
    Game().saveManager->Save();
    const std::string folder = dataFolder.Path() + "/Android/Savegame/";
    return Files::Read(folder + Files::List(folder).front());
}

// Gives two states of one shop: stocked with a delivery at hand, and then on the next day after
// being open for a while.
std::vector<std::string> HostileInput::ExampleSaves() {
    StartShop();
    Goods::Fill(Goods::Stand("LongTable", {14, 16}), "Kitchen");
    Goods::Deliver({"teapot_0", "teapot_1"});
    std::vector<std::string> saves{SavedShop()};

    Game().shopManager->NextDay();
    Game().shopManager->OpenShop();
    player.Wait(60);
    saves.push_back(SavedShop());
    return saves;
}

// Launching must be enough to write the settings file, since it is read directly afterwards.
std::vector<std::string> HostileInput::ExampleSettings() {
    Launch();
    return {Files::Read(dataFolder.Path() + "/" + SettingsFile)};
}

std::vector<std::string> HostileInput::ExampleCloudRecords() {
    // The header ends with the line break at which FeedCloudRecord splits. The first two records
    // are packed there, while the third passes as it is: a gzip header that stops after 3 of its
    // 10 bytes.
    const std::string header = R"({"description":"Savegame","played":90,"modified":1900000000})"
                               "\n";
    return {header + R"({"metaData":{"shopName":"Shop","day":3,"playTime":90,"isDeleted":false}})",
            header + R"({"metaData":{"isDeleted":true}})", header + "\x1f\x8b\x08"};
}

std::vector<std::string> HostileInput::ExampleChatLines() {
    std::vector<std::string> lines;
    for (const char* text : {"!box kitchen toys books", "!visit", "!trash"}) {
        // In message tags \s stands for a space, so the name reads "Ada L" once unescaped.
        lines.push_back(
            fmt::format("@badges=;color=#1E90FF;display-name=Ada\\sL;mod=0;subscriber=1;tmi-sent-ts=1;user-id=7 "
                        ":ada!ada@host PRIVMSG #shop :{}",
                        text));
    }
    // Flags, skin tones, families, keycaps, variation selectors and tags, in names and in texts.
    const std::string emoji = "🇩🇪🇯🇵👋🏽👨\u200D👩\u200D👧\u200D👦1\uFE0F\u20E3❤\uFE0E"
                              "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    // The user id lies above the largest signed 32-bit number, 2147483647, and the room id is 2 to
    // the power of 32, one more than an unsigned one holds.
    lines.push_back("@display-name=" + emoji + ";user-id=3000000000;room-id=4294967296 :e!e@h PRIVMSG #shop :!visit " +
                    emoji);
    // The name holds escaped line breaks, an unknown escape and a lone backslash at its end, and
    // runs of spaces separate the parts.
    lines.push_back(R"(@display-name=\:\\\r\n\x\;user-id=8   :blank!b@host   PRIVMSG  #shop   :!trash  a  b)");
    // These separators stand unescaped in the name, which FeedChatLine requires to come out as a
    // single line.
    lines.push_back("@display-name=Two\u2028Lines\u2029;user-id=9 :t!t@h PRIVMSG #shop :!visit");
    lines.push_back("@display-name=กี่e\u0301\u0323हिं;user-id=9 :t!t@h PRIVMSG #shop :!box " + emoji + emoji + emoji);
    return lines;
}

std::vector<std::string> HostileInput::ExampleTexts() {
    // The placeholders are the names that FeedTranslation supplies, so the example reaches
    // substitution and not just parsing.
    return {"{name} has {amount} [his|her|their] {ShopName}", "General/Yes", "Größe 猫 <nobr>a b</nobr><br><lt>",
            "<b><size=150%><color=#ff000080><wave>Hi</wave></color></size></b> <sprite name=coin>"};
}

std::vector<std::string> HostileInput::ExampleUnicode() {
    std::vector<std::string> examples{"Flag 🇩🇪 Shop", "🇩🇪", "Ada 🇯🇵👋🏽👩‍👩‍👧 店 مرحبا",
                                      "שלום <b>Eve</b> 12"};
    std::string everything;
    // Each index is written as one byte, so Pieces must stay within 256 entries for this example
    // to cover them all.
    for (size_t i = 0; i < std::size(Pieces); ++i)
        everything += {'\xFF', static_cast<char>(i)};
    examples.push_back(everything);
    // A long line of flags.
    const auto flag = std::ranges::find(Pieces, std::string_view("🇩🇪")) - std::begin(Pieces);
    std::string flags;
    // These 600 bytes unfold to 300 flags of 8 bytes each. Flags are pairs of the same kind of
    // letter, so finding a boundary in the middle depends on counting pairs from the start of the
    // row.
    for (int i = 0; i < 300; ++i)
        flags += {'\xFF', static_cast<char>(flag)};
    examples.push_back(flags);
    return examples;
}

} // namespace gleanwick
