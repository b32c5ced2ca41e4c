#include "engine/render/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Last, since Xlib's macros would clash with names of ours.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <span>
#include <string>
#include <string_view>

namespace gleanwick::X11Window {

namespace {

struct Native {
    ::Display* display = nullptr;
    ::Window window = 0;
};

std::optional<Native> NativeOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return Native{info.info.x11.display, info.info.x11.window};
}

// A property of the root window that holds a list of the given type.
template <class T>
std::vector<T> RootList(::Display* display, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return {};
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 4096, False, type, &actualType, &format,
                           &count, &left, &data) != Success ||
        actualType != type || format != 32 || !data) {
        if (data) XFree(data);
        return {};
    }
    // Xlib hands 32-bit items of a property over as longs.
    const std::span items(reinterpret_cast<const unsigned long*>(data), count);
    std::vector<T> list(items.begin(), items.end());
    XFree(data);
    return list;
}

// GLX is reached through SDL, which has loaded it, so that the game needs no more of it than SDL does.
struct Glx {
    using CurrentDisplay = ::Display* (*)();
    using CurrentDrawable = XID (*)();
    using QueryExtensions = const char* (*)(::Display*, int);
    using CopySubBuffer = void (*)(::Display*, XID, int, int, int, int);

    CurrentDisplay currentDisplay = nullptr;
    CurrentDrawable currentDrawable = nullptr;
    CopySubBuffer copySubBuffer = nullptr;
};

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

Glx glx;

} // namespace

bool CopiesParts() {
    glx = {};
    const auto currentDisplay = Find<Glx::CurrentDisplay>("glXGetCurrentDisplay");
    const auto currentDrawable = Find<Glx::CurrentDrawable>("glXGetCurrentDrawable");
    const auto queryExtensions = Find<Glx::QueryExtensions>("glXQueryExtensionsString");
    const auto copySubBuffer = Find<Glx::CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentDisplay || !currentDrawable || !queryExtensions || !copySubBuffer) return false;
    ::Display* display = currentDisplay();
    if (!display || currentDrawable() == 0) return false;
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (!extensions) return false;
    // Names in the list are whole words.
    const std::string list = std::string(" ") + extensions + " ";
    if (list.find(" GLX_MESA_copy_sub_buffer ") == std::string::npos) return false;
    glx = {currentDisplay, currentDrawable, copySubBuffer};
    return true;
}

void CopyPart(const PixelBox& box) {
    glx.copySubBuffer(glx.currentDisplay(), glx.currentDrawable(), box.min.x, box.min.y, box.max.x - box.min.x,
                      box.max.y - box.min.y);
}

std::optional<Vec2i> ActualSize(SDL_Window* window) {
    const std::optional<Native> native = NativeOf(window);
    if (!native) return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(native->display, native->window, &root, &x, &y, &width, &height, &border, &depth)) {
        return std::nullopt;
    }
    return Vec2i{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Bitmap> Shown(SDL_Window* window) {
    const std::optional<Native> native = NativeOf(window);
    const std::optional<Vec2i> size = ActualSize(window);
    if (!native || !size) return std::nullopt;
    XImage* image = XGetImage(native->display, native->window, 0, 0, size->x, size->y, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    // Each channel from where its mask says.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    Bitmap picture(size->x, size->y);
    for (int y = 0; y < size->y; ++y) {
        for (int x = 0; x < size->x; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.At(x, y) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                channel(pixel, image->blue_mask), 255};
        }
    }
    XDestroyImage(image);
    return picture;
}

bool GrantsFullScreen() {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return true;
    // A connection of its own, as there may be no window yet; SDL's video has found DISPLAY.
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    // A window manager that follows the common hints names itself on the root window and lists what it does there.
    bool grants = !RootList<::Window>(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    grants = grants && fullScreen != None &&
             std::ranges::count(RootList<Atom>(display, "_NET_SUPPORTED", XA_ATOM), fullScreen) > 0;
    XCloseDisplay(display);
    return grants;
}

} // namespace gleanwick::X11Window
