/*
 * Turns asset names into paths and reads them through Files, rethrowing failures as AssetError
 * under the asset's own name. The readers build on each other: ReadWith calls ReadJson, which
 * calls ReadText, and each one wraps only the kind of error that its own step raises. The paths
 * hang from a pair of roots.
 */
#include "engine/io/asset_files.h"

#include "engine/io/files.h"
#include "engine/io/system.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace gleanwick {

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

namespace AssetFiles {

namespace {

struct Roots {
    std::string assets;
    std::string baked;
};

/// An installed game finds its files beside its binary; any other uses the tree it was built from.
const Roots& TheRoots() {
    // Chosen on the first call and then kept, so an installed folder that appears later changes
    // nothing.
    static const Roots roots = [] {
        const std::string installed = System::ProgramFolder() + "/../share/gleanwick-goods";
        return Files::IsFolder(installed) ? Roots{installed + "/assets", installed + "/baked"}
                                          : Roots{GLEANWICK_ASSET_DIR, GLEANWICK_BAKED_DIR};
    }();
    return roots;
}

} // namespace

std::string Path(std::string_view file) {
    return (std::filesystem::path(TheRoots().assets) / file).string();
}

std::string BakedPath(std::string_view file) {
    return fmt::format("{}/{}", TheRoots().baked, file);
}

bool Exists(std::string_view file) {
    return Files::Exists(Path(file));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> files;
    if (Files::IsFolder(Path(folder))) {
        // Names come back relative to the folder, so it is put in front again: "Teapot.json" in
        // "data/items" gives "data/items/Teapot.json". The sorted order matters, as ReadDeclared
        // matches files to list entries by position.
        for (const std::string& name : Files::List(Path(folder), Files::Depth::WithSubfolders)) {
            if (name.ends_with(extension)) {
                files.push_back(fmt::format("{}/{}", folder, name));
            }
        }
    }
    return files;
}

std::string NameOf(std::string_view file) {
    // Drops the folders and the last extension only: "a/b.c.json" gives "b.c".
    return std::filesystem::path(file).stem().string();
}

std::string ReadText(std::string_view file) {
    try {
        return Files::Read(Path(file));
    } catch (const std::system_error& error) {
        throw AssetError(file, error.what());
    }
}

Json ReadJson(std::string_view file) {
    try {
        return Json::Parse(ReadText(file));
    } catch (const JsonError& error) {
        throw AssetError(file, error.what());
    }
}

void ReadWith(std::string_view file, const std::function<void(const JsonInput&)>& read) {
    const Json json = ReadJson(file);
    try {
        read(JsonInput(json, Reading::Strict));
    } catch (const JsonError& error) {
        throw AssetError(file, error.what());
    }
}

} // namespace AssetFiles

} // namespace gleanwick
