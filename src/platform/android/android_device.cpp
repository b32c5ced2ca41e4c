/*
 * Answers questions about an Android device from the Linux system underneath: files below /sys and
 * /proc, uname, the list of network interfaces and the command line. The PC environment feature
 * decides between "Desktop" and "Handheld". Photos go to a folder from the service settings, which
 * is resolved anew for each call, and a missing setting is reported by an exception.
 */
#include "platform/android/android_device.h"

#include "engine/base/scope_exit.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/render/screen.h"
#include "platform/integration/photo_files.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace gleanwick {
namespace {

/// What follows `separator` on the first line of a system file that starts with `key`.
std::string SystemValue(const char* path, std::string_view key = {}, char separator = '\0') {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // With the default arguments the first line matches, the separator is not found, and npos
        // + 1 wraps to 0, so the whole line is returned. For "model name : X" with ':' the result
        // is "X".
        if (line.starts_with(key)) return std::string(Utf8::Trim(line.substr(line.find(separator) + 1)));
    }
    return "Unknown";
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string GalleryFolder() {
    std::string folder = ServiceSettings::ResolvePath(ServiceSettings::Instance().galleryFolder);
    // An empty folder must not get through: SaveToGallery would put "/" and the album behind it
    // and so write at the root of the file system.
    if (folder.empty()) throw std::runtime_error("No gallery folder is set.");
    return folder;
}

} // namespace

Vec2i DeviceConfiguration::SizeInPixels() const {
    // At 160 dpi one unit is one pixel; at 320 dpi the density is 2, and 400 units give 800
    // pixels.
    const float density = static_cast<float>(densityDpi) / 160;
    return {RoundToInt(static_cast<float>(screenWidthDp) * density),
            RoundToInt(static_cast<float>(screenHeightDp) * density)};
}

bool AndroidDevice::HasSystemFeature(std::string_view feature) {
    return feature == PcEnvironmentFeature &&
           !PlatformIntegration::Instance().HasCommandlineValue("--device", "mobile");
}

DeviceConfiguration AndroidDevice::Configuration() {
    const Vec2i display = Screen::DisplaySize();
    // densityDpi keeps its default of 160, so these sizes in units equal the display's pixels and
    // SizeInPixels gives them back unchanged.
    return {.screenWidthDp = display.x, .screenHeightDp = display.y};
}

NetworkReachability AndroidDevice::InternetReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    // Frees the list on both ways out of the function, including the return from within the loop.
    const ScopeExit release([interfaces] { freeifaddrs(interfaces); });

    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may come without an address, so the pointer is tested before the family is
        // read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback is running even on a machine without a network and would otherwise pass for a
        // connection.
        const bool leadsOutside = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        if (leadsOutside && (family == AF_INET || family == AF_INET6)) {
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return NetworkReachability::NotReachable;
}

std::string AndroidDevice::Model() {
    return SystemValue("/sys/devices/virtual/dmi/id/product_name");
}

std::string AndroidDevice::Name() {
    return Kernel().nodename;
}

std::string AndroidDevice::Type() {
    return HasSystemFeature(PcEnvironmentFeature) ? "Desktop" : "Handheld";
}

std::string AndroidDevice::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string AndroidDevice::GraphicsDeviceName() {
    return SystemValue("/sys/class/drm/card0/device/uevent", "DRIVER", '=');
}

std::string AndroidDevice::ProcessorModel() {
    return SystemValue("/proc/cpuinfo", "model name", ':');
}

std::string AndroidDevice::SaveToGallery(const Texture& photo, const std::string& album, const std::string& name) {
    return WritePhoto(photo, GalleryFolder() + "/" + album, name);
}

void AndroidDevice::OpenGallery() {
    // Creates the folder first, so that it can be opened before a photo has been saved.
    Files::CreateFolders(GalleryFolder());
    if (!System::Open(GalleryFolder())) throw std::runtime_error("No program shows folders.");
}

} // namespace gleanwick
