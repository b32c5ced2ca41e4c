#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Text;

/// Gives a Text the font and inline pictures of the current language and the clear-font option.
void ApplyLanguageFont(Text& text);

/// Keeps the Text beside it, which shows no term, in the language's font.
class FontSwitcher : public Component {
public:
    void SetFont();

    /// Found on the same object unless it is set.
    Handle<Text> textElement;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gleanwick
