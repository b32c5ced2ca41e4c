#pragma once

namespace gleanwick {

class SceneObject;

/// The story manager with its cut-scene figure, and the event manager. They come after the boxes and the customers.
void AddStoriesAndEvents(SceneObject& root);

} // namespace gleanwick
