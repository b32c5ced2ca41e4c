/*
 * The command line of the art baker: "pack" bakes a folder into one pack file, and "sheet" draws
 * chosen pictures on a contact sheet. Both read the sources and bake them in the same way, and
 * both stop with the collected errors before anything is written. Wrong usage exits with 2 and a
 * failure with 1.
 */
#include "baker.h"
#include "contact_sheet.h"

#include <fmt/format.h>

#include <fstream>

namespace gleanwick {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage = R"(Usage:
  bake-art pack <art folder> <pack file>
  bake-art sheet <png file> [start of names] [--zoom N] [--pivots] [--swap rrggbb=rrggbb,...]...
)";

void ThrowErrors(const BakedArt& art) {
    if (!art.errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(art.errors, "\n")));
}

// The last pack is the cache: whatever is unchanged is copied from it.
void Pack(const fs::path& folder, const fs::path& file) {
    const std::string earlierBytes = fs::exists(file) ? ReadFile(file) : "";
    std::vector<Picture> earlier;
    try {
        earlier = ReadArtPack(earlierBytes);
    } catch (const std::runtime_error&) {
        // With a pack that cannot be read, earlier stays empty and nothing is reused. Removing the
        // file also makes the exists test below fail, so a new pack is written in any case.
        fs::remove(file);
    }
    const BakedArt art = Bake(ReadSources(folder), earlier);
    ThrowErrors(art);
    // The counts are compared too, because deleting a source bakes nothing fresh and yet leaves
    // one picture fewer. The new time lets a build that compares times see the pack as up to date.
    if (art.freshCount == 0 && art.pictures.size() == earlier.size() && fs::exists(file)) {
        fs::last_write_time(file, fs::file_time_type::clock::now());
        return;
    }

    // A running game has the old file mapped, so it must be replaced and not overwritten.
    fs::create_directories(fs::absolute(file).parent_path());
    // The temporary lies beside the pack, so the rename stays within one file system.
    const fs::path temporary = file.string() + ".temp";
    std::ofstream out(temporary, std::ios::binary);
    out << WriteArtPack(art.pictures);
    // Closing flushes what is still buffered, so the check below also catches a late failure,
    // before the old pack is replaced.
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + temporary.string());
    fs::rename(temporary, file);
}

ColorSwap ParseSwap(const std::string& text) {
    ColorSwap swap;
    for (const std::string& pair : Split(text, ",")) {
        const std::vector<std::string> colors = Split(pair, "=");
        // The size is tested first, as the other two tests index into the pair.
        if (colors.size() != 2 || !ParseHexColor(colors[0]) || !ParseHexColor(colors[1])) {
            throw std::runtime_error("--swap: expected rrggbb=rrggbb, not " + pair);
        }
        swap.pairs.push_back({*ParseHexColor(colors[0]), *ParseHexColor(colors[1])});
    }
    return swap;
}

void Sheet(const std::string& file, std::span<const std::string> arguments) {
    SheetOptions options;
    std::string prefix;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--pivots") {
            options.marksPivots = true;
        } else if (arguments[i] == "--zoom" && hasValue) {
            // A zoom of 40 becomes 16, and one of 0 becomes 0.1.
            options.zoom = Clamp(std::stof(arguments[++i]), 0.1f, 16.0f);
        } else if (arguments[i] == "--swap" && hasValue) {
            options.swaps.push_back(ParseSwap(arguments[++i]));
        } else {
            prefix = arguments[i];
        }
    }
    // The folder is relative, so this has to run from the directory that holds assets.
    const BakedArt art = Bake(ReadSources("assets/art", prefix));
    ThrowErrors(art);
    WriteContactSheet(file, art.pictures, options);
}

} // namespace

} // namespace gleanwick

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "pack") {
            gleanwick::Pack(arguments[1], arguments[2]);
        } else if (arguments.size() >= 2 && arguments[0] == "sheet") {
            gleanwick::Sheet(arguments[1], std::span(arguments).subspan(2));
        } else {
            fmt::print(stderr, "{}", gleanwick::Usage);
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-art: {}\n", error.what());
        return 1;
    }
    return 0;
}
