#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class Image;

/// One control hint: one or two glyphs beside a label. It shows only when its action has a glyph on the device in use.
class ExtraGlyph : public Component {
public:
    ExtraGlyph(std::string labelTerm, std::string action, std::string additionalAction = {});

    const std::string& ActionReference() const { return actionReference; }
    const std::string& AdditionalActionReference() const { return additionalActionReference; }
    void ChangeIcon(const Sprite& glyph);
    void ChangeAdditionalIcon(const Sprite& glyph);
    void Refresh();

private:
    void OnAttach() override;

    std::string term;
    std::string actionReference;
    std::string additionalActionReference;
    Handle<Image> icon;
    Handle<Image> additionalIcon;
};

} // namespace gleanwick
