#pragma once

#include "engine/render/gl_device.h"
#include "engine/render/screen.h"

#include <memory>
#include <optional>
#include <span>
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

    /// As the system has made the window, which is not always what was asked for.
    Vec2i PixelSize() const;
    /// In the system's own coordinates, which are coarser than pixels on some high-density displays.
    Vec2i PointSize() const;
    /// Asks the system again how large the window is, and says whether that changed.
    bool Refresh();
    bool IsSeen() const;
    /// Returns the mode that the window got: a plain window of the size it has where full screen is refused.
    FullScreenMode SetMode(FullScreenMode mode, Vec2i pixelSize);
    /// Whether the window was asked for full screen at its start and got a plain window instead.
    bool WasRefusedFullScreen() const { return wasRefusedFullScreen; }
    void SetIcon(const Sprite& sprite);
    /// Shows what was drawn into the window's framebuffer: only the boxes given where that is possible and where the
    /// picture is kept there, else all of it. No box stands for the whole window.
    void Present(std::span<const PixelBox> boxes, bool withVSync);
    /// Whether the window is shown in parts, the picture being kept in its back buffer and never swapped.
    bool PresentsInParts() const { return copiesParts; }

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
    void Swap(bool withVSync);

    int swapInterval = -1;
    bool copiesParts = false;
    // What the X server says, where SDL may think otherwise.
    std::optional<Vec2i> actualSize;
    bool wasRefusedFullScreen = false;
};

} // namespace gleanwick
