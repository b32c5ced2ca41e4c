#pragma once

#include "engine/io/asset_list.h"
#include "engine/io/members.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// A missing or malformed asset. The message names the file and the member.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view problem);
};

/// The game's own files. Every `file` and `folder` is relative to assets/, such as "data/scene/shop_manager.json".
namespace AssetFiles {

/// An absolute `file`, such as a `BakedPath`, stays as it is.
std::string Path(std::string_view file);
/// The place of something that the build has baked, such as an atlas.
std::string BakedPath(std::string_view file);

bool Exists(std::string_view file);

/// The files with that extension (".json") in a folder and its subfolders, sorted, ready for the calls below. A missing
/// folder has none.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

/// "data/items/Teapot.json" gives "Teapot".
std::string NameOf(std::string_view file);

std::string ReadText(std::string_view file);
Json ReadJson(std::string_view file);

/// Hands the parsed file to `read`, strictly, and adds the file's name to any JsonError.
void ReadWith(std::string_view file, const std::function<void(const JsonInput&)>& read);

/// Reads a data file over `value`: a record, or a list or map of them. Throws AssetError.
template <class T>
void Read(std::string_view file, T& value) {
    ReadWith(file, [&value](const JsonInput& input) { FromJson(input, value); });
}

template <class T>
T Read(std::string_view file) {
    T value{};
    Read(file, value);
    return value;
}

/// Adds one asset for each file of the folder, with only its `name` set. Assets that name each other are all declared
/// before any is read.
template <class T>
void Declare(std::string_view folder, AssetList<T>& list) {
    for (const std::string& file : List(folder)) {
        list.Add(std::make_shared<T>()).name = NameOf(file);
    }
}

template <class T>
void ReadDeclared(std::string_view folder, AssetList<T>& list) {
    std::size_t index = 0;
    for (const std::string& file : List(folder)) {
        Read(file, *list[index++]);
    }
}

/// Fills an empty list with one asset for each file of the folder.
template <class T>
void Load(std::string_view folder, AssetList<T>& list) {
    Declare(folder, list);
    ReadDeclared(folder, list);
}

} // namespace AssetFiles

} // namespace gleanwick
