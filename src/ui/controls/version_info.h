#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

/// Beside a text: shows the build's version.
class VersionInfo : public Component {
public:
    bool showPlatformDetails;

    explicit VersionInfo(bool showDetails = true) : showPlatformDetails(showDetails) {}

protected:
    void OnEnable() override;
};

} // namespace gleanwick
