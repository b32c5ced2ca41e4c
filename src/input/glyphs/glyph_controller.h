#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "input/actions/input_type.h"

#include <string>

namespace gleanwick {

/// Shows on its object's Image the control that performs an action on the device in use.
/// The object is active exactly while there is such a picture. It follows the device from the moment it is added,
/// shown or not, so that whatever shows it may first ask HasGlyph.
class GlyphController : public Component {
public:
    std::string actionReference;
    Event<> OnRefreshed;

    explicit GlyphController(std::string action) : actionReference(std::move(action)) {}

    bool HasGlyph() const { return hasGlyph; }
    void Refresh(InputType type);
    /// Switches only the image, and leaves the object to Refresh.
    void ToggleVisibility(bool visible);

private:
    void OnAttach() override;

    bool hasGlyph = false;
};

} // namespace gleanwick
