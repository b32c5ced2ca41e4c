/*
 * Saves a photo as a PNG under the first free name.
 */
#include "platform/integration/photo_files.h"

#include "engine/assets/texture.h"
#include "engine/io/files.h"

#include <fmt/format.h>

namespace gleanwick {

std::string WritePhoto(const Texture& photo, const std::string& folder, const std::string& name) {
    Files::CreateFolders(folder);
    std::string fileName = name + ".png";
    // With "a.png" and "a_2.png" taken, this tries 2, then 3, and ends at "a_3.png".
    for (int number = 2; Files::Exists(fmt::format("{}/{}", folder, fileName)); ++number) {
        fileName = fmt::format("{}_{}.png", name, number);
    }
    Files::WriteAtomically(folder + "/" + fileName, photo.Pixels().EncodeRgbPng());
    return fileName;
}

} // namespace gleanwick
