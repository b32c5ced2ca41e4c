#pragma once

#include "ui/controls/look_image.h"

namespace gleanwick {

/// A tab of the character creator that offers the entries of one layer.
struct CreatorCategoryDesign {
    NpcVisualLayer* layer = nullptr;
    Sprite icon;
    std::string title;            ///< A term.
    LookView view;                ///< What the entries' pictures show.
    bool showsLayerAlone = false; ///< The pictures show the garment without the person in it.
    bool showColorOptions = true;
    bool ignoreOriginalColor = false; ///< The colour list has the pictures' own colour among its variants.
    bool colorsAreShared = false;     ///< The colour stays when another entry is chosen.

    void Describe(Members& members);
};

/// The designer values of the character creator: data/scene/character_creator.json.
struct CreatorDesign {
    std::vector<CreatorCategoryDesign> categories;
    NpcVisualLayer* topLayer = nullptr;
    NpcVisualLayer* bottomLayer = nullptr;
    NpcVisualLayer* brilleLayer = nullptr; ///< Glasses: a random look has none.

    void Describe(Members& members);
};

} // namespace gleanwick
