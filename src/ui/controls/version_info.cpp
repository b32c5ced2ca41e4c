/*
 * Writes the settings version into the text beside it each time it is enabled, with the platform
 * flags on a second line if wanted.
 */
#include "ui/controls/version_info.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "platform/build/build_info.h"

namespace gleanwick {

void VersionInfo::OnEnable() {
    std::string text = GameManager::GetBuildInfo().GetSettingsVersion();
    if (showPlatformDetails) text += "<br>Platform: " + GameManager::DumpPlatformFlags();
    Object().Get<Text>()->SetText(std::move(text));
}

} // namespace gleanwick
