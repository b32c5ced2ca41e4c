/*
 * Tests the bake-art program from the outside: a test writes small drawings into a fresh folder,
 * runs the program there through the shell, and checks the pack or the error text. Bake leaves the
 * raw bytes and the parsed pictures in the fixture, and a second bake in one test finds the first
 * one's pack in place.
 */
#include "engine/assets/picture.h"
#include "engine/io/files.h"
#include "support/temporary_data_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace gleanwick {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker on a folder of its own.
class ArtBaker : public testing::Test {
protected:
    ArtBaker() { fs::create_directories(folder / "art"); }

    void Draw(const std::string& file, std::string_view text) const { Files::Write(folder / "art" / file, text); }

    bool Bake() {
        // The baker is looked for beside the running test binary, whose path Linux gives through
        // this link.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake-art");
        const std::string command =
            fmt::format("cd '{}' && '{}' pack art pack 2>errors", folder.string(), baker.string());
        // After a failure bytes and pictures still hold the previous bake; only the errors file is
        // new.
        if (std::system(command.c_str()) != 0) return false;
        bytes = Files::Read(folder / "pack");
        pictures = ReadArtPack(bytes);
        return true;
    }

    // Declared before folder, whose initialiser reads its path.
    const TemporaryDataFolder scratch;
    const fs::path folder{scratch.Path()};
    std::string bytes;
    std::vector<Picture> pictures;
};

TEST_F(ArtBaker, FollowsChangedPartsAndRemovedFiles) {
    Draw("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -90 100 100"><circle r="8"/></svg>)");
    Draw("common.parts", "define slab { box 0 0 0 $1 1 .5 wood; slots Tall }");
    Draw("table.iso", "include common\nshadow 0 0 2 1\nlayer\nswap { use slab 0 0 1 3-1 }");
    ASSERT_TRUE(Bake());
    ASSERT_EQ(pictures.size(), 4);
    // The origin lies 50 from the left edge of the view box and 100 - 90 = 10 from the bottom.
    EXPECT_EQ(pictures[0].pivot, (Vec2{50, 10}));
    EXPECT_LT(pictures[0].size.x, 48) << "the empty margin is not stored";
    ASSERT_EQ(pictures[3].name, "table/1");
    // The slab stands at height 1 and is 0.5 high, so its top is at 1.5. Its $1 is 3-1 = 2, and
    // swap turns 2 by 1 into 1 by 2.
    EXPECT_EQ(pictures[3].surfaces.at(0).corner, (Vec3{0, 0, 1.5f}));
    EXPECT_EQ(pictures[3].surfaces.at(0).size, (Vec2{1, 2}));

    fs::remove(folder / "art/dot.svg");
    // Only the included file changes; table.iso must be baked again all the same.
    Draw("common.parts", "define slab { box 0 0 0 $1 1 .5 wood; slots Flat }");
    ASSERT_TRUE(Bake());
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_THAT(pictures[2].surfaces.at(0).words, testing::ElementsAre("Flat"));
    EXPECT_THROW(ReadArtPack(std::string_view(bytes).substr(0, bytes.size() - 1)), std::runtime_error);
}

TEST_F(ArtBaker, NamesWhatIsWrongAndWhere) {
    const std::vector<std::array<std::string, 3>> cases{
        {"a.iso", "\nbox 0 0 0 1 1 1 mauve", "a.iso:2: mauve is not a colour"},
        {"a.iso", "top 1 {\n rect 0 0 1 wood\n}", "a.iso:2: rect needs 5 values"},
        {"a.iso", "define loop { use loop }\nuse loop", "a.iso:1: a part uses itself"},
        {"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "a: viewBox needs 4 numbers"},
        {"a.svg", R"(<svg viewBox="0 0 9 9"><g></svg>)", "a: XML parse error"}};
    for (const auto& [file, text, message] : cases) {
        Draw(file, text);
        EXPECT_FALSE(Bake());
        EXPECT_THAT(Files::Read(folder / "errors"), testing::HasSubstr(message));
        // Bake packs the whole art folder, so a broken file left here would spoil the next case.
        fs::remove(folder / "art" / file);
    }
}

} // namespace
} // namespace gleanwick
