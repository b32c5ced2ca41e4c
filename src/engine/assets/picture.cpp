/*
 * Writes baked pictures to a pack, reads them back and unpacks their texels, with key colours
 * swapped on request. One list of fields in Transfer serves both PackWriter and PackReader, so the
 * two cannot drift apart. Masks and compressed texels stay views into the pack's bytes, which must
 * therefore outlive the pictures. Texels are decompressed only in UnpackTexels, so damage in them
 * shows there and not in ReadArtPack.
 */
#include "engine/assets/picture.h"

#include <zstd.h>

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace gleanwick {

namespace {

// Raise the number when the layout or the baker's output changes: older packs are then baked anew.
constexpr std::string_view PackSignature = "gleanwick art 2\n";

// A string_view is trivially copyable, but its raw bytes are an address and a length, which mean
// nothing in a file.
template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_same_v<T, std::string_view>;

// The layout of the pack, for reading and writing alike.
template <class Archive, class Record>
void Transfer(Archive& archive, Record& record) {
    // The comma fold visits the fields from left to right, so the order of the arguments is the
    // order in the file.
    const auto fields = [&archive](auto&... field) { (archive(field), ...); };
    if constexpr (std::is_same_v<std::remove_const_t<Record>, SpriteSurface>) {
        fields(record.corner, record.size, record.words);
    } else {
        fields(record.name, record.sourceHash, record.scale, record.pageSize, record.pivot, record.border,
               record.painted, record.size, record.isOpaque, record.hull, record.keys, record.surfaces, record.mask,
               record.texels);
    }
}

// Strings and containers are preceded by a 32-bit count, so "abc" takes 4 + 3 = 7 bytes. Plain
// values are copied as they lie in memory, and other records go through Transfer field by field.
struct PackWriter {
    std::string bytes{PackSignature};

    template <class T>
    void operator()(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            (*this)(static_cast<std::uint32_t>(value.size()));
            bytes += value;
        } else if constexpr (requires { value.begin(); }) {
            (*this)(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value)
                (*this)(element);
        } else if constexpr (Plain<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            Transfer(*this, value);
        }
    }
};

struct PackReader {
    std::string_view rest;

    std::string_view Take(std::size_t count) {
        // Without this check substr would quietly return fewer bytes, and the memcpy of a plain
        // value would read or fill too little.
        if (count > rest.size()) throw std::runtime_error("the file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint32_t Count() {
        std::uint32_t count = 0;
        (*this)(count);
        return count;
    }

    template <class T>
    void operator()(T& value) {
        // Strings have begin() too, so they must be caught before the containers. A std::string
        // copies the bytes, while a string_view goes on pointing into the pack.
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = Take(Count());
        } else if constexpr (requires { value.begin(); }) {
            // Elements are appended, so the container must come in empty. Nothing is reserved from
            // the count: a wrong one runs into the check in Take instead of asking for a huge
            // block.
            for (std::uint32_t left = Count(); left > 0; --left)
                (*this)(value.emplace_back());
        } else if constexpr (Plain<T>) {
            const std::string_view stored = Take(sizeof value);
            // Values lie unaligned in the pack, so they are copied out rather than read in place.
            std::memcpy(&value, stored.data(), stored.size());
        } else {
            Transfer(*this, value);
        }
    }
};

// Each texel holds its weight's share of the key, so adding that share of the difference swaps the key exactly.
void ReplaceKey(std::span<Color32> texels, const std::uint8_t* weights, Color32 key, Color32 target) {
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const int weight = weights[i];
        if (weight == 0) continue;
        Color32& texel = texels[i];
        const auto shift = [&](std::uint8_t channel, int difference) {
            // For a key channel of 200 and a target of 100, weight 255 turns 200 into 100, and
            // weight 128 turns 100 into 50. The upper limit is alpha because no channel of a
            // premultiplied texel may exceed it.
            return static_cast<std::uint8_t>(std::clamp<int>(channel + weight * difference / 255, 0, texel.a));
        };
        texel = {shift(texel.r, target.r - key.r), shift(texel.g, target.g - key.g), shift(texel.b, target.b - key.b),
                 texel.a};
    }
}

} // namespace

bool Picture::MaskAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return false;
    const std::size_t bit = static_cast<std::size_t>(y) * size.x + x;
    // The lowest bit comes first. In a picture 10 texels wide, (3, 2) is bit 23: byte 2, bit 7.
    return (static_cast<unsigned char>(mask[bit / 8]) >> bit % 8 & 1) != 0;
}

std::vector<Color32> UnpackTexels(const Picture& picture, const ColorSwap* swap) {
    const std::size_t count = picture.TexelCount();
    const std::size_t bytes = count * (sizeof(Color32) + picture.keys.size());
    // The weights share the buffer with the texels, and the extra entry makes room for a
    // remainder: 3 texels with one key need 15 bytes, and 15 / 4 + 1 = 4 entries hold 16.
    std::vector<Color32> texels(bytes / sizeof(Color32) + 1);
    // An error code differs from the expected size as well, so one comparison catches both broken
    // and short data.
    if (ZSTD_decompress(texels.data(), bytes, picture.texels.data(), picture.texels.size()) != bytes) {
        throw std::runtime_error("The picture " + picture.name + " is damaged");
    }
    const auto* weights = reinterpret_cast<const std::uint8_t*>(texels.data() + count);
    // Each key has its own run of `count` weights, in the order of the keys. Keys that the swap
    // does not mention keep their colour.
    for (std::size_t key = 0; swap && key < picture.keys.size(); ++key) {
        const auto pair = std::ranges::find(swap->pairs, picture.keys[key], &ColorSwap::Pair::source);
        if (pair == swap->pairs.end()) continue;
        ReplaceKey({texels.data(), count}, weights + key * count, pair->source, pair->target);
    }
    // Cuts off the weights, which had to stay until the last key was replaced.
    texels.resize(count);
    return texels;
}

std::string WriteArtPack(std::span<const Picture> pictures) {
    PackWriter writer;
    writer(pictures);
    return std::move(writer.bytes);
}

std::vector<Picture> ReadArtPack(std::string_view bytes) {
    if (!bytes.starts_with(PackSignature)) throw std::runtime_error("not an art pack of this version");
    PackReader reader{bytes.substr(PackSignature.size())};
    std::vector<Picture> pictures;
    reader(pictures);
    for (const Picture& picture : pictures) {
        // MaskAt indexes the mask without checking its length, so the length is settled here.
        // Rounding up, 10 by 3 texels need (30 + 7) / 8 = 4 bytes.
        if (picture.size.x < 1 || picture.size.y < 1 || picture.mask.size() != (picture.TexelCount() + 7) / 8) {
            throw std::runtime_error("the picture " + picture.name + " is damaged");
        }
    }
    return pictures;
}

} // namespace gleanwick
