/*
 * Describes one kind of trash: its looks, its sound and how readily it is drawn. Pieces point to a
 * shared kind.
 */
#pragma once

#include "core/collections/weighted_list.h"
#include "engine/assets/sprite.h"
#include "engine/audio/sound_event.h"

#include <string>

namespace gleanwick {

class Members;

/// A kind of trash.
class TrashData final : public IWeightable {
public:
    static TrashData* Parse(std::string_view name);
    /// By `probability`.
    static TrashData* GetRandom();
    static void QuitGame();

    const std::string& AssetName() const { return name; }
    // A relative weight: a kind of 0.5 weighs half as much as one of 1.
    float GetWeight() const override { return probability; }
    void Describe(Members& members);

    std::string name;
    Sprite trashSprite;
    Sprite collisionSprite;
    SoundEvent soundEffect;
    float probability = 1;
};

} // namespace gleanwick
