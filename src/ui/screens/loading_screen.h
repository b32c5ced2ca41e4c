#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace gleanwick {

class Element;
class Plate;
class Text;

/// The picture with a progress bar that covers the way into a game and out of it.
class LoadingScreen : public Component {
public:
    /// From now on it stops the pointer.
    void Show(float opacity);
    void StopBlocking();
    void Hide();

    void SetOpacity(float opacity);
    void SetProgress(float fill);
    /// What the loader is doing, for testers. An empty text hides the line.
    void SetInfo(std::string_view text);

protected:
    void OnAttach() override;

private:
    Handle<Element> element;
    Handle<Plate> sceneLoadProgress;
    Handle<Text> sceneLoadInfo;
};

} // namespace gleanwick
