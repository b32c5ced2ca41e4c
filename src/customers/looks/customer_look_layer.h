#pragma once

#include "customers/looks/look_types.h"
#include "engine/assets/sprite.h"

#include <string>
#include <string_view>

namespace gleanwick {

class Members;

/// A sprite set: one picture for each pose.
class CustomerLookLayer {
public:
    /// The sprite set of that name in the look sets, or null.
    static const CustomerLookLayer* Parse(std::string_view id);
    const std::string& AssetName() const { return name; }

    const Sprite& SpriteFor(CustomerLookLayerState pose) const;
    bool IsEmpty() const { return !normal && !excited && !looking; }
    /// A copy that only the character creator offers.
    CustomerLookLayer Clone() const;

    /// A pose that the file leaves out is "<normal>_excited" or "<normal>_looking" when there is such a picture,
    /// and the normal one otherwise.
    void Describe(Members& members);

    std::string name;
    bool playerCreatorOnly = false;
    float weight = 1;
    Sprite normal;
    Sprite excited;
    Sprite looking;
};

} // namespace gleanwick
