#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

/// Lists the stories that wait for an event, and then the open requests.
class RequestOverview : public Component {
public:
    void UpdateUI();

    std::size_t maxRequests = 4;

private:
    void OnAttach() override;
    void OnEnable() override;

    Handle<SceneObject> noRequests;
    Handle<SceneObject> entries;
};

} // namespace gleanwick
