#pragma once

#include "engine/render/gl_device.h"
#include "engine/render/screen.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace gleanwick {

/// A window of the system with its graphics device. Without a display it can stand off screen.
class SystemWindow {
public:
    enum class Kind { Shown, Offscreen };

    /// A size of zero fills the display. Throws `std::runtime_error` with one line for the player.
    SystemWindow(Kind kind, const std::string& title, Vec2i size);
    ~SystemWindow();
    SystemWindow(const SystemWindow&) = delete;
    SystemWindow& operator=(const SystemWindow&) = delete;

    SDL_Window* Native() const { return window; }
    GlDevice& Device() { return *device; }

    Vec2i PixelSize() const;
    /// In the system's own coordinates, which are coarser than pixels on some high-density displays.
    Vec2i PointSize() const;
    bool IsSeen() const;
    void SetMode(FullScreenMode mode, Vec2i pixelSize);
    void SetIcon(const Sprite& sprite);
    void Swap(bool withVSync);

    Vec2i DisplaySize() const;
    int RefreshRate() const;
    /// 0 when the system does not know.
    float Dpi() const;
    std::vector<Vec2i> Resolutions() const;

private:
    void Open(Kind kind, const std::string& title, Vec2i size);
    void Close();
    Vec2 PixelsPerPoint() const;
    int Display() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<GlDevice> device;
    int swapInterval = -1;
};

} // namespace gleanwick
