#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class BrindlewoodButton;
class StoryRequest;
class Widget;

/// One request in the phone's list.
class RequestMessage : public Component {
public:
    explicit RequestMessage(StoryRequest& shown) : request(shown) {}

    void UpdateBobbles();

    StoryRequest& request;
    Handle<BrindlewoodButton> button;

private:
    void OnAttach() override;

    Handle<SceneObject> newBobble;
};

/// The phone's right half on the requests tab: who asks, their message and the wanted thing.
Widget RequestDetails(const StoryRequest& request);

} // namespace gleanwick
