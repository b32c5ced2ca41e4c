/*
 * Lays out a tile for every entry of one layer and shows each on a copy of the current look. A
 * click on a tile or a colour changes the shared look and reports it to the creator, whose event
 * brings control back to Refresh. Refresh takes the worn entry and colour from the look and
 * rebuilds the swatches only when another entry is selected. Colours are stored as indices where
 * -1 is the original, while the row counts places from 0; FirstColor converts between them.
 */
#include "ui/screens/creator/creator_category.h"

#include "customers/looks/npc_visual_definition.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/controls/widgets.h"
#include "ui/screens/creator/character_creator_ui.h"

namespace gleanwick {
namespace {

constexpr float GridHeight = 404;
constexpr float GridMargins = 56;

/// Few entries get large tiles and many get small ones, so that every tab fills the panel without scrolling.
Vec2i GridFor(size_t count) {
    // The columns are rounded up and are at least three: 7 entries give 2 rows of (7 + 1) / 2 = 4,
    // 13 give 3 rows of 5, and a single entry still gets a tile a third of the width.
    const int rows = count <= 3 ? 1 : count <= 12 ? 2 : 3;
    return {std::max(3, (static_cast<int>(count) + rows - 1) / rows), rows};
}

} // namespace

void CreatorCategory::OnAttach() {
    const std::vector<std::string> keys = SortedEntries();
    const Vec2i grid = GridFor(keys.size());
    const Vec2 gaps = (grid - Vec2i{1, 1}).ToVec2() * Theme::SmallGap;
    const Vec2 room = (Vec2{WardrobeSize().x - GridMargins, GridHeight} - gaps) / grid.ToVec2();
    // With few rows the height is capped at 1.2 times the width, so that tiles don't become tall
    // strips.
    const Vec2 tileSize{room.x, std::min(room.y, room.x * 1.2f)};
    // A narrow tile shows more above and below, not less at the sides.
    LookView view = design.view;
    view.height *= std::max(1.0f, tileSize.y / tileSize.x);

    std::vector<Widget> tiles;
    for (const std::string& key : keys) {
        // The click handler below keeps the element's address. A deque leaves its elements in
        // place as it grows at the end, which a vector would not.
        Element& element = instancedElements.emplace_back(Element{key, {}});
        Widget tile = ChoiceTile(key.empty() ? "None" : key, view, element.choice);
        if (key.empty()) tile.With(Icon("ui/creator/none", 84)).Centered();
        tiles.push_back(tile.Size(tileSize.x, tileSize.y).OnClick(this, [this, &element] {
            PutOn(element, Look());
            creator.CharacterHasChanged();
        }));
    }
    Stack(Grid(grid.x, tiles)).Centered().Grow().Build(Object());
    ColorRow().Build(Object());
}

std::vector<std::string> CreatorCategory::SortedEntries() const {
    const auto& entries = design.layer->entries;
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries) {
        keys.push_back(key);
    }
    // The key breaks ties between equal sorting IDs, so the order is the same each time.
    std::ranges::sort(keys, {}, [&](const std::string& key) { return std::tie(entries.At(key).sortingID, key); });
    // Added after the sort so that "None" is the first tile.
    if (design.layer->canBeEmpty) keys.emplace(keys.begin());
    return keys;
}

int CreatorCategory::FirstColor() const {
    return design.ignoreOriginalColor ? 0 : -1;
}

// Putting on a garment may switch the whole look to another set type, for instance from separates
// to a one-piece. The maximum raises a colour of -1 to 0 where the original colour isn't offered.
void CreatorCategory::PutOn(const Element& element, NpcVisualDefinition& look) const {
    if (design.layer->visualSetType != VisualSetType::Any) look.setType = design.layer->visualSetType;
    look.SetLayer(*design.layer, element.entry, std::max(element.currentSelectedIndex, FirstColor()));
}

void CreatorCategory::Refresh() {
    const SerializedVisualLayer* chosen = Look().TryGetLayer(*design.layer);
    const SerializedVisualLayer worn = chosen ? *chosen : SerializedVisualLayer{};
    const Element* selected = nullptr;
    for (Element& element : instancedElements) {
        const bool isChosen = element.entry == worn.value;
        // With shared colours every tile follows the worn colour. Otherwise a tile keeps the
        // colour it was last worn in and gets it back when it is chosen again.
        if (isChosen || design.colorsAreShared) element.currentSelectedIndex = worn.color;
        // The look may still hold an entry that its present set type doesn't wear. Such an entry
        // isn't marked and shows no colours.
        if (isChosen && design.layer->IsWornWith(Look().setType)) selected = &element;
        element.choice.button->SetChosen(selected == &element);
        if (element.entry.empty()) continue;

        NpcVisualDefinition trial = Look();
        PutOn(element, trial);
        element.choice.picture->ApplyLookState(trial, CustomerLookLayerState::Normal,
                                               {&design.layer, design.showsLayerAlone ? 1U : 0U});
    }
    // Rebuilding the row for a mere change of colour would take the gamepad's focus from it.
    if (design.showColorOptions && std::exchange(colorsShownFor, selected) != selected) UpdateColors(selected);
    // With the original offered, colour -1 is place 0 and colour 2 is place 3. Without it, colour
    // -1 has no place and nothing is ticked. The saturating subtraction keeps the largest index
    // from overflowing when -1 is subtracted.
    MarkColor(worn.color < FirstColor() ? -1 : SaturatingSubtract(worn.color, FirstColor()));
}

void CreatorCategory::UpdateColors(const Element* selected) {
    std::vector<Color> colors;
    // With nothing selected, or a key that has no entry such as the empty one, the list stays
    // empty and ShowColors hides the row.
    if (const VisualEntry* entry = selected ? design.layer->entries.Find(selected->entry) : nullptr) {
        const ClothingColorList plain;
        const ClothingColorList& list = entry->colorVariants ? *entry->colorVariants : plain;
        if (!design.ignoreOriginalColor) colors.push_back(list.originalVariantPreviewColor);
        for (const ColorVariant& variant : list.variants) {
            colors.push_back(variant.previewColor);
        }
    }
    ShowColors(colors, [this](int place) { ChooseColor(place); });
    // The swatches were replaced, so the navigation must learn of the new buttons.
    creator.RefreshNavigation();
}

void CreatorCategory::ChooseColor(int place) {
    Look().SetLayerColor(*design.layer, place + FirstColor());
    creator.CharacterHasChanged();
}

} // namespace gleanwick
