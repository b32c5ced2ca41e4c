/*
 * Replaces a tagged stretch by its second group, the text between the tags, dropping both tags.
 */
#include "ui/controls/typed_text.h"

#include "engine/base/pattern.h"

namespace gleanwick {

std::string StripSizeTags(std::string_view typed) {
    static const Pattern wrapped("(<size=.*>)(.*)(</size>)");
    return wrapped.Replace(typed, [](const PatternMatch& match) { return std::string(match.Group(2)); });
}

} // namespace gleanwick
