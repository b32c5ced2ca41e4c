/*
 * Answers questions about the game's surface through the single `Display` instance. What only the
 * system can tell is asked of that display's window, which may be absent, so these queries fall
 * back to a usual or stored value. Frame rate, vsync, busy state and saturation are merely stored
 * there, while `SetResolution` also resizes the display.
 */
#include "engine/render/screen.h"

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/render/display.h"

#include <SDL.h>

namespace gleanwick::Screen {

namespace {

constexpr float UsualDpi = 96;
constexpr float MillimetresPerInch = 25.4f;
constexpr int UsualRefreshRate = 60;

RunLocal<std::optional<float>> assumedDpi;

SystemWindow* Window() {
    return Display::Instance().window.get();
}

} // namespace

Vec2i Size() {
    return Display::Instance().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Dpi() {
    const float dpi = Window() ? Window()->Dpi() : 0;
    return dpi > 0 ? dpi : assumedDpi->value_or(UsualDpi);
}

// At 96 dpi, 10 mm come to 96 / 25.4 * 10, about 37.8 pixels; nothing is rounded.
float Millimetres(float length) {
    return Dpi() / MillimetresPerInch * length;
}

void AssumeDpi(float dpi) {
    *assumedDpi = dpi;
}

Event<>& OnResized() {
    return Display::Instance().onResized;
}

void SetResolution(int width, int height, FullScreenMode mode) {
    Display& display = Display::Instance();
    // A size that the user chose wins: the request is dropped whole, its mode included.
    if (display.isSizeChosenByUser) return;
    // The window may grant another mode than the one asked for, so its answer is kept and the size
    // is read back afterwards. Without a window both are taken as given.
    display.mode = display.window ? display.window->SetMode(mode, {width, height}) : mode;
    display.Resize(display.window ? display.window->PixelSize() : Vec2i{width, height});
}

FullScreenMode Mode() {
    return Display::Instance().mode;
}

Vec2i DisplaySize() {
    return Window() ? Window()->DisplaySize() : Size();
}

int RefreshRate() {
    const int rate = Window() ? Window()->RefreshRate() : 0;
    return rate > 0 ? rate : UsualRefreshRate;
}

std::vector<Vec2i> Resolutions() {
    return Window() ? Window()->Resolutions() : std::vector{Size()};
}

void SetTargetFrameRate(int framesPerSecond) {
    Display::Instance().targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return Display::Instance().targetFrameRate;
}

void SetVSync(bool on) {
    Display::Instance().vSync = on;
}

bool VSync() {
    return Display::Instance().vSync;
}

void SetBusy(bool busy) {
    Display::Instance().isBusy = busy;
}

bool IsBusy() {
    return Display::Instance().isBusy;
}

void SetKeepAwake(bool on) {
    // Without a window the request is dropped, not kept for one opened later.
    if (Window()) (on ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void StepsIn(double seconds) {
    // Counted from the start of the frame, so time already spent in it does not push the step
    // back. A negative wait counts as 0.
    Display::Instance().pacing.StepsAt(Time::FrameBegan() +
                                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(std::max(seconds, 0.0))));
}

bool IsUnattended() {
    // Long enough that a glance at another window changes nothing on screen.
    constexpr double UnattendedAfter = 3;
    const auto& since = Display::Instance().unattendedSince;
    return since && Time::SinceStart() - *since >= UnattendedAfter;
}

void SetSaturation(float saturation) {
    Display::Instance().saturation = Clamp01(saturation);
}

float Saturation() {
    return Display::Instance().saturation;
}

} // namespace gleanwick::Screen
