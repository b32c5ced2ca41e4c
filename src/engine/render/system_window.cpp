#include "engine/render/system_window.h"

#include "engine/render/texel_block.h"
#include "engine/render/x11_window.h"

// Without the X11 types, which would clash with names of our own.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <array>
#include <stdexcept>

namespace gleanwick {

namespace {

constexpr Vec2i RestoredSize{1280, 720};
constexpr Vec2i SmallestSize{640, 360};

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ").");
}

void StartVideo(SystemWindow::Kind kind) {
    // A window shown after one off screen in the same run is shown for real.
    if (kind == SystemWindow::Kind::Shown) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (kind == SystemWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without it, and would print an error of its own when it is tried.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // Without a display SDL falls back to a driver that shows nothing. That is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

// Whether the window's back buffer still holds its picture after a swap, so that a frame need only draw what changed
// into it. Only EGL says so of a window; where the config offers it, it is asked for.
bool KeepBackBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint id = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
    EGLint kinds = 0;
    if (!eglChooseConfig(display, wanted.data(), &config, 1, &count) || count != 1 ||
        !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds) ||
        (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) {
        return false;
    }
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

// Sending only the parts of the picture that changed can be turned off, should a driver show them wrongly.
bool MayPresentInParts() {
    const char* setting = SDL_getenv("GLEANWICK_PRESENT");
    return !setting || std::string_view(setting) != "whole";
}

// Mesa loses memory when it is unloaded, and takes long to load again for the next run in the same process.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

SystemWindow::SystemWindow(Kind kind, const std::string& title, Vec2i size) {
    StartVideo(kind);
    try {
        Open(kind, title, size);
    } catch (...) {
        Close();
        throw;
    }
}

SystemWindow::~SystemWindow() {
    Close();
}

void SystemWindow::Open(Kind kind, const std::string& title, Vec2i size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // Hidden while the ways of drawing are tried. SDL would take a window that asks for full screen to fill the
    // display at once, but on a bare X server nothing makes it so: there it does not ask.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (size == Vec2i{}) {
        wasRefusedFullScreen = !X11Window::GrantsFullScreen();
        if (!wasRefusedFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = RestoredSize;
    }
    // On X11 the window is shown with what GLX's copy of parts of the back buffer offers, where it does: the picture is
    // then kept in the back buffer and only what changed is sent to the X server. Elsewhere EGL may keep the picture
    // in the back buffer, which a swap shows whole, and failing that GLX draws as well, with the picture kept off
    // screen. SDL keeps to EGL or GLX once it has tried it, until its video starts again.
    const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    enum class Way { GlxParts, Egl, Glx };
    std::vector<Way> ways{Way::Egl, Way::Glx};
    if (isX11 && kind == Kind::Shown && MayPresentInParts()) ways.insert(ways.begin(), Way::GlxParts);
    std::string problem;
    for (const Way way : ways) {
        if (way != ways.front() && !isX11) break;
        if (isX11) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, way == Way::Egl ? "1" : "0");
        if (way != ways.front() && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) break;
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        copiesParts = context && way == Way::GlxParts && X11Window::CopiesParts();
        if (context && (way != Way::GlxParts || copiesParts)) break;
        if (!context && way == Way::Egl) problem = SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        context = nullptr;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        if (!isX11) break;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // What EGL said is kept for the message, should GLX fail too.
    if (!problem.empty()) SDL_SetError("%s", problem.c_str());
    if (!context) Fail("The game needs OpenGL ES 3.0, which this system does not offer");
    if (kind == Kind::Offscreen) KeepDriverLoaded();
    if (kind == Kind::Shown) SDL_ShowWindow(window);
    Refresh();
    SDL_SetWindowMinimumSize(window, std::min(SmallestSize.x, size.x), std::min(SmallestSize.y, size.y));
    device = std::make_unique<GlDevice>(kind == Kind::Shown && (copiesParts || KeepBackBuffer()));
}

void SystemWindow::Close() {
    device.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On X11 a point is a pixel.
Vec2i SystemWindow::PixelSize() const {
    if (actualSize) return *actualSize;
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2i SystemWindow::PointSize() const {
    if (actualSize) return *actualSize;
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

bool SystemWindow::Refresh() {
    const std::optional<Vec2i> before = std::exchange(actualSize, X11Window::ActualSize(window));
    if (before == actualSize) return false;
    // Mesa sizes a window's back buffer anew only after a swap, and one that is shown in parts is never swapped: the
    // parts of the new size would fall outside the old buffer, which the X server refuses. Everything is drawn again.
    if (copiesParts && before) SDL_GL_SwapWindow(window);
    return true;
}

bool SystemWindow::IsSeen() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

FullScreenMode SystemWindow::SetMode(FullScreenMode mode, Vec2i pixelSize) {
    const bool isFullScreen = mode == FullScreenMode::FullScreenWindow || mode == FullScreenMode::ExclusiveFullScreen;
    if (isFullScreen && !X11Window::GrantsFullScreen()) {
        // Nothing would make it so: the window keeps the size it has.
        SDL_SetWindowFullscreen(window, 0);
        Refresh();
        return FullScreenMode::Windowed;
    }
    if (mode == FullScreenMode::FullScreenWindow) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        Refresh();
        return mode;
    }
    SDL_SetWindowFullscreen(window, 0);
    if (mode == FullScreenMode::MaximizedWindow) {
        SDL_MaximizeWindow(window);
        Refresh();
        return mode;
    }
    const Vec2 points = pixelSize.ToVec2() / PixelsPerPoint();
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, RoundToInt(points.x), RoundToInt(points.y));
    if (mode == FullScreenMode::ExclusiveFullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    Refresh();
    return mode;
}

void SystemWindow::SetIcon(const Sprite& sprite) {
    if (!sprite.GetPicture()) return;
    TexelBlock icon = TexelBlock::From({.kind = DrawList::Paint::Kind::Picture, .picture = sprite.GetPicture()});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.texels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void SystemWindow::Present(std::span<const PixelBox> boxes, bool withVSync) {
    if (!copiesParts) return Swap(withVSync);
    if (boxes.empty()) return X11Window::CopyPart({{}, PixelSize()});
    for (const PixelBox& box : boxes)
        X11Window::CopyPart(box);
}

void SystemWindow::Swap(bool withVSync) {
    if (const int interval = withVSync ? 1 : 0; interval != swapInterval) {
        swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(window);
}

Vec2i SystemWindow::DisplaySize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(Display(), &mode) != 0) return PixelSize();
    const Vec2 pixels = Vec2i{mode.w, mode.h}.ToVec2() * PixelsPerPoint();
    return {RoundToInt(pixels.x), RoundToInt(pixels.y)};
}

int SystemWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    return mode.refresh_rate;
}

float SystemWindow::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(Display(), nullptr, &dpi, nullptr);
    return dpi;
}

std::vector<Vec2i> SystemWindow::Resolutions() const {
    std::vector<Vec2i> sizes;
    for (int i = 0; i < SDL_GetNumDisplayModes(Display()); ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Display(), i, &mode) == 0) sizes.push_back({mode.w, mode.h});
    }
    std::ranges::sort(sizes);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

Vec2 SystemWindow::PixelsPerPoint() const {
    return PixelSize().ToVec2() / PointSize().ToVec2();
}

int SystemWindow::Display() const {
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

} // namespace gleanwick
