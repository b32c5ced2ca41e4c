#pragma once

namespace gleanwick {

class StoryCharacter;
class Widget;

/// Head and shoulders in a small frame. The player's is the shopkeeper's present look.
Widget Portrait(const StoryCharacter& character, float size);

/// A photo with its white border. `As` an `Image` sets the picture, and `As` a `Text` the caption.
Widget Polaroid(float pictureSize);

} // namespace gleanwick
