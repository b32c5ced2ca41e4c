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

using Clock = std::chrono::steady_clock;

Clock::duration FrameLength(int framesPerSecond) {
    return Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
}

void WaitForNextFrame(int framesPerSecond) {
    Clock::time_point& next = Display::Instance().nextFrame;
    next = std::max(next + FrameLength(framesPerSecond), Clock::now());
    std::this_thread::sleep_until(next);
}

int FrameCap(bool withVSync) {
    if (Screen::TargetFrameRate() > 0) return Screen::TargetFrameRate();
    // Some drivers ignore vertical sync. A cap a little above the display's rate stops those from spinning.
    return Screen::RefreshRate() * (withVSync ? 9 : 8) / 8;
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
    if (camera && !Screen::IsBusy()) camera->Draw(frame);
    RenderQueue::Instance().DrawOverlays(frame);
    return frame;
}

void Present() {
    Display& display = Display::Instance();
    SystemWindow* window = display.window.get();
    if (window && !window->IsSeen()) return WaitForNextFrame(UnseenFrameRate);
    if (display.isBusy && display.hasShownPicture && Clock::now() < display.nextFrame) return;
    const DrawList& frame = BuildFrame();
    // Starting up takes a number of frames, and none of them is worth waiting for the display.
    if (!display.hasShownPicture && frame.Runs().empty()) return WaitForNextFrame(StartUpFrameRate);

    // Off screen nothing waits for the display, and a busy frame does not.
    const bool withVSync = window && Screen::VSync() && !display.isBusy;
    if (window) {
        window->Device().Draw(frame, GlDevice::Target::Window, Screen::Saturation());
        window->Swap(withVSync);
    } else {
        DrawAndWait(frame);
    }
    if (!std::exchange(display.hasShownPicture, true)) Log::Info("{}", FirstPictureLine);
    if (display.isBusy) {
        display.nextFrame = Clock::now() + FrameLength(FrameCap(withVSync));
    } else {
        WaitForNextFrame(FrameCap(withVSync));
    }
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
