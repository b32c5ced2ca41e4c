#include "engine/render/graphics.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_queue.h"

#include <SDL.h>

#include <thread>

namespace gleanwick::Graphics {

namespace {

constexpr int UnseenFrameRate = 20;
constexpr int StartUpFrameRate = 1000;
constexpr Color EmptyScreen = Color::Hex(0x4a3340);

GlDevice& Device() {
    Display& display = Display::Instance();
    if (display.window) return display.window->Device();
    if (!display.offscreen) {
        display.offscreen = std::make_unique<SystemWindow>(SystemWindow::Kind::Offscreen, "", Vec2i{16, 16});
    }
    return display.offscreen->Device();
}

Bitmap Capture(const DrawList& list, float saturation) {
    GlDevice& device = Device();
    device.Draw(list, GlDevice::Target::Offscreen, saturation);
    Bitmap picture = device.ReadBack();
    device.ReleaseOffscreen();
    return picture;
}

void WaitForNextFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point& next = Display::Instance().nextFrame;
    next = std::max(next + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(next);
}

int FrameCap() {
    if (Screen::TargetFrameRate() > 0) return Screen::TargetFrameRate();
    // Some drivers ignore vertical sync. A cap a little above the display's rate stops those from spinning.
    return Screen::RefreshRate() * (Screen::VSync() ? 9 : 8) / 8;
}

Vec2 PixelsPerPoint() {
    const auto& window = Display::Instance().window;
    return window ? Screen::Size().ToVec2() / window->PointSize().ToVec2() : Vec2{1, 1};
}

} // namespace

void OpenWindow(const std::string& title, Vec2i size) {
    Display& display = Display::Instance();
    display.window = std::make_unique<SystemWindow>(SystemWindow::Kind::Shown, title, size);
    display.window->SetIcon(Sprite::Find("ui/app_icon"));
    display.isSizeChosenByUser = size != Vec2i{};
    display.mode = display.isSizeChosenByUser ? FullScreenMode::Windowed : FullScreenMode::FullScreenWindow;
    display.Resize(display.window->PixelSize());
}

SDL_Window* Window() {
    const auto& window = Display::Instance().window;
    return window ? window->Native() : nullptr;
}

void HandleEvent(const SDL_Event& event) {
    Display& display = Display::Instance();
    if (display.window && event.type == SDL_WINDOWEVENT) display.Resize(display.window->PixelSize());
}

Vec2 WindowToScreen(Vec2 point) {
    const Vec2 pixel = point * PixelsPerPoint();
    return {pixel.x, static_cast<float>(Screen::Height() - 1) - pixel.y};
}

Vec2 ScreenToWindow(Vec2 pixel) {
    return Vec2{pixel.x, static_cast<float>(Screen::Height() - 1) - pixel.y} / PixelsPerPoint();
}

const DrawList& BuildFrame() {
    DrawList& frame = Display::Instance().frame;
    const Camera* camera = Camera::Main();
    frame.Reset(Screen::Size(), camera ? camera->backgroundColor.WithAlpha(1) : EmptyScreen);
    if (camera) camera->Draw(frame);
    RenderQueue::Instance().DrawOverlays(frame);
    return frame;
}

void Present() {
    SystemWindow* window = Display::Instance().window.get();
    if (!window || !window->IsSeen()) {
        WaitForNextFrame(UnseenFrameRate);
        return;
    }
    const DrawList& frame = BuildFrame();
    bool& hasShownPicture = Display::Instance().hasShownPicture;
    // Starting up takes a number of frames, and none of them is worth waiting for the display.
    if (!hasShownPicture && frame.Runs().empty()) return WaitForNextFrame(StartUpFrameRate);

    window->Device().Draw(frame, GlDevice::Target::Window, Screen::Saturation());
    window->Swap(Screen::VSync());
    if (!std::exchange(hasShownPicture, true)) Log::Info("{}", FirstPictureLine);
    WaitForNextFrame(FrameCap());
}

Bitmap Screenshot() {
    return Capture(BuildFrame(), Screen::Saturation());
}

Bitmap Rasterize(const DrawList& list) {
    return Capture(list, 1);
}

int DrawAndWait(const DrawList& list) {
    const int drawCalls = Device().Draw(list, GlDevice::Target::Offscreen, Screen::Saturation());
    Device().Finish();
    return drawCalls;
}

} // namespace gleanwick::Graphics
