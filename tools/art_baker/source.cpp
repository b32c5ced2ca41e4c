/*
 * Finds the art sources below a folder and offers the small text helpers that the baker's other
 * code shares. ReadSources takes an .svg file as it is and has an .iso file compiled into as many
 * pictures as it describes, then filters, sorts and checks the whole list by name.
 */
#include "source.h"

#include "iso_compiler.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace gleanwick {

namespace fs = std::filesystem;

std::uint64_t Source::Hash() const {
    std::string all = svg;
    for (const SpriteSurface& s : surfaces) {
        // The surfaces count as well, since they can change while the drawing stays the same.
        all += fmt::format("{} {} {} {} {} {}", s.corner.x, s.corner.y, s.corner.z, s.size.x, s.size.y,
                           fmt::join(s.words, " "));
    }
    return std::hash<std::string>()(all);
}

std::vector<Source> ReadSources(const fs::path& folder, std::string_view prefix) {
    std::vector<Source> sources;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        const std::string name = file.lexically_relative(folder).replace_extension();
        // A file name shorter than the prefix may pass, because an .iso file can give pictures
        // with longer names than its own. What does not match after all is erased below.
        if (!name.starts_with(prefix) && !prefix.starts_with(name)) continue;
        if (file.extension() == ".svg") {
            sources.push_back({name, ReadFile(file)});
        } else if (file.extension() == ".iso") {
            std::ranges::move(CompileIso(file, name), std::back_inserter(sources));
        }
    }
    std::erase_if(sources, [prefix](const Source& source) { return !source.name.starts_with(prefix); });
    // Sorting puts equal names side by side, which the search for twins relies on.
    std::ranges::sort(sources, {}, &Source::name);
    if (const auto twin = std::ranges::adjacent_find(sources, {}, &Source::name); twin != sources.end()) {
        throw std::runtime_error("Two files make the picture " + twin->name);
    }
    return sources;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<Color32> ParseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // Parsing stops at the first character that is no hex digit, so "12g456" fails on its end and
    // "fff" on its size.
    if (text.size() != 6 || end != text.data() + text.size()) return std::nullopt;
    return Color::Hex(rgb).ToColor32();
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // Runs of separators give no empty words: "a//b" split at "/" gives a and b, and "/" alone
        // gives nothing. After the last word end is npos, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace gleanwick
