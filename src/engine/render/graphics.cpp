#include "engine/render/graphics.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_queue.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace gleanwick::Graphics {

namespace {

std::int64_t Sum(std::span<const PixelBox> boxes, auto area) {
    std::int64_t sum = 0;
    for (const PixelBox& box : boxes)
        sum += area(box);
    return sum;
}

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

int FrameCap(bool withVSync) {
    if (Screen::TargetFrameRate() > 0) return Screen::TargetFrameRate();
    // Some drivers ignore vertical sync. A cap a little above the display's rate stops those from spinning.
    return Screen::RefreshRate() * (withVSync ? 9 : 8) / 8;
}

bool IsExposing(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
    }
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
    const bool isFullScreen = !display.isSizeChosenByUser && !display.window->WasRefusedFullScreen();
    display.mode = isFullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
    display.Resize(display.window->PixelSize());
}

SDL_Window* Window() {
    const auto& window = Display::Instance().window;
    return window ? window->Native() : nullptr;
}

void HandleEvent(const SDL_Event& event) {
    Display& display = Display::Instance();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: display.isWithoutFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: display.isWithoutFocus = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: display.isHidden = true; break;
    // A window that was maximised comes back from the task bar maximised, and one that is drawn on shows.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED: display.isHidden = false; break;
    default: break;
    }
    if (!display.isWithoutFocus && !display.isHidden) {
        display.unattendedSince.reset();
    } else if (!display.unattendedSince) {
        display.unattendedSince = Time::SinceStart();
    }
    if (display.window) {
        // A window that changed its size may have new buffers, even when it came back to the size it had.
        const bool isResized = display.window->Refresh() || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        if (isResized) display.window->Device().ForgetKept();
        display.Resize(display.window->PixelSize());
        // What may have lost some of the picture shows it again; the pointer coming and going, the focus and a move of
        // the window change nothing that shows.
        if (isResized || IsExposing(event.window.event)) display.isExposed = true;
    }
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

Shown ShowFrame() {
    Display& display = Display::Instance();
    SystemWindow* window = display.window.get();
    const Clock::time_point now = Time::MachineNow();
    if (window && !window->IsSeen()) return {.due = now, .until = now + FrameLength(UnseenFrameRate)};
    // The system may give the window another size than SDL says, and without telling.
    if (window && window->Refresh()) {
        window->Device().ForgetKept();
        display.Resize(window->PixelSize());
    }
    FramePacing& pacing = display.pacing;
    if (pacing.IsEarly(now, display.isBusy)) return {.due = now, .until = now};
    const DrawList& frame = BuildFrame();
    // Starting up takes a number of frames, and none of them is worth waiting for the display.
    if (!pacing.HasShownPicture() && frame.Runs().empty()) {
        const FramePacing::Rest rest = pacing.StartingUp(FrameLength(StartUpFrameRate));
        return {.due = rest.due, .until = rest.until};
    }

    // Off screen nothing waits for the display, and a busy frame does not.
    const bool withVSync = window && Screen::VSync() && !display.isBusy;
    GlDevice& device = Device();
    GlDevice::Redrawn redrawn = device.UpdateKept(frame, Screen::Saturation(), pacing.MayWait(display.isBusy));
    Shown shown{.isNew = redrawn.isDrawn || std::exchange(display.isExposed, false),
                .isStill = redrawn.isStill,
                .drawCalls = redrawn.drawCalls,
                .triangles = redrawn.triangles};
    Counts& counts = display.counts;
    ++counts.frames;
    const auto area = [](const PixelBox& box) { return static_cast<std::int64_t>(box.Area()); };
    const std::int64_t whole = area({{}, frame.Size()});
    if (redrawn.isDrawn) {
        counts.pixelsDrawn += redrawn.boxes.empty() ? whole : Sum(redrawn.boxes, area);
        counts.drawCalls += redrawn.drawCalls;
        counts.triangles += redrawn.triangles;
        counts.boxes += std::ssize(redrawn.boxes);
    }
    if (shown.isNew) {
        // A window that lost its picture is shown all of it again.
        const std::span<const PixelBox> boxes =
            redrawn.isDrawn ? std::span(redrawn.boxes) : std::span<const PixelBox>{};
        if (window) {
            device.ShowKept();
            window->Present(boxes, withVSync);
        } else {
            device.Finish();
        }
        ++counts.pictures;
        counts.pixelsShown += window && window->PresentsInParts() && !boxes.empty() ? Sum(boxes, area) : whole;
        if (!pacing.HasShownPicture()) Log::Info("{}", FirstPictureLine);
    }
    const FramePacing::Rest rest =
        pacing.Ended(redrawn, shown.isNew, display.isBusy, now, FrameLength(FrameCap(withVSync)));
    shown.due = rest.due;
    shown.until = rest.until;
    shown.rest = rest.length;
    shown.boxes = std::move(redrawn.boxes);
    return shown;
}

void Rest(const Shown& shown) {
    std::this_thread::sleep_until(shown.due);
    if (!Display::Instance().window) return std::this_thread::sleep_until(shown.until);
    // Input is answered in the next frame, however long the rest was meant to be.
    for (Clock::time_point now = Clock::now(); now < shown.until; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(shown.until - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0) return;
    }
}

void EndRest() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

Counts Counted() {
    return Display::Instance().counts;
}

void AnswerInput() {
    Display& display = Display::Instance();
    display.pacing.AnswerInput();
    // The pointer moving over a window without the focus is a player looking at it.
    if (display.unattendedSince) display.unattendedSince = Time::SinceStart();
}

void Present() {
    Rest(ShowFrame());
}

Bitmap Screenshot() {
    return Capture(BuildFrame(), Screen::Saturation());
}

Bitmap ShownPicture() {
    return Device().ReadBack(GlDevice::Target::Window);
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
