#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>

namespace gleanwick {

class Texture;

/// The screen in density-independent pixels, of which 160 make an inch.
struct DeviceConfiguration {
    Vec2i SizeInPixels() const;
    bool operator==(const DeviceConfiguration&) const = default;

    int screenWidthDp = 0;
    int screenHeightDp = 0;
    int densityDpi = 160;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What the game asks of an Android device, answered by the desktop that it really runs on.
namespace AndroidDevice {

inline constexpr std::string_view PcEnvironmentFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

/// The PC environment is the only feature, and "--device mobile" takes it away.
bool HasSystemFeature(std::string_view feature);
DeviceConfiguration Configuration();
/// Looks at the network interfaces only; nothing is sent.
NetworkReachability InternetReachability();

std::string Model();
std::string Name();
std::string Type();
std::string OperatingSystem();
std::string GraphicsDeviceName();
std::string ProcessorModel();

// The gallery is a folder with one subfolder for each album. Both of these throw when they fail.
/// Returns the file name that the photo got.
std::string SaveToGallery(const Texture& photo, const std::string& album, const std::string& name);
void OpenGallery();

} // namespace AndroidDevice

} // namespace gleanwick
