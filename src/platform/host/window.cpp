#include "platform/host/window.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/cores.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

namespace redoubt {
namespace {

/// Where a full-screen window lies. The window manager makes a window full-screen; on an X server without one, nobody
/// would, so the window is made as large as the screen from the start.
SDL_Rect wholeScreen(int display) {
    SDL_Rect whole{0, 0, 1280, 720};
    SDL_GetDisplayBounds(display, &whole);
    return whole;
}

constexpr glm::ivec2 smallestWindow{640, 360};
/// In bytes: from this size on, a block is mapped on its own. glibc starts at 128 KiB and then raises the bar; at
/// 128 KiB for good, mapping and unmapping the blocks that a frame takes and frees cost a tenth of its time.
constexpr int largeBlock = 512 * 1024;

/// Starting the driver runs once through much of its shader compiler, and the tens of mebibytes of code that it
/// touched would stay counted against the game. Those pages are let go: the system keeps them cached, and those that
/// are used again come back as they are needed. A mapping with a page of its own (a library whose code was patched
/// as it loaded) is kept, since letting that page go would lose the patch.
void releaseStartingCode() {
    std::ifstream maps("/proc/self/smaps");
    std::uintptr_t from = 0, to = 0;
    bool code = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first == "Anonymous:") {
            if (code && second == "0") madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
            code = false;
        } else if (const auto dash = first.find('-'); dash != first.npos && !first.ends_with(':')) {
            std::string offset, device, node, file;
            fields >> offset >> device >> node >> file;
            code = second == "r-xp" && file.starts_with('/');
            from = std::stoull(first.substr(0, dash), nullptr, 16);
            to = std::stoull(first.substr(dash + 1), nullptr, 16);
        }
    }
}

/// A software driver colours on as many threads as the machine has cores, even those that the process may not use,
/// and then the two threads that feed it, the one that hands it triangles and the one that chooses them, wait their
/// turns for a core. Measured on fifteen cores with thirteen threads colouring: frames 1.2-1.4 ms shorter. On four
/// cores or fewer, colouring on fewer threads than cores gave longer frames. What the player has asked for is kept.
void leaveCoresToFeedTheDriver() {
    const unsigned cores = usableCores();
    setenv("LP_NUM_THREADS", std::to_string(cores > 4 ? cores - 2 : cores).c_str(), 0);
}

[[noreturn]] void fail(const std::string& what) {
    throw FatalError(what + " (" + SDL_GetError() + ")");
}

/// Keys are told by their place, so the movement keys lie together on every layout.
std::optional<Key> keyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::Alt;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

std::optional<Key> keyOfButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

/// Turns the desktop's events, which count points from the top left, into the game's.
struct EventTranslator {
    Input& input;
    glm::vec2 points;
    glm::vec2 pixels;

    glm::vec2 screenPoint(glm::vec2 fraction) const { return glm::vec2(fraction.x, 1 - fraction.y) * pixels; }

    void movePointer(int x, int y) const {
        if (!SDL_GetRelativeMouseMode()) input.send(PointerMoveEvent{screenPoint(glm::vec2(x, y) / points)});
    }

    void key(std::optional<Key> key, bool down) const {
        if (key) input.send(KeyEvent{*key, down});
    }

    void touch(TouchEvent::Kind kind, const SDL_TouchFingerEvent& event) const {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        input.send(TouchEvent{kind, int(event.fingerId & INT32_MAX), screenPoint({event.x, event.y})});
    }

    void translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!event.key.repeat) key(keyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                movePointer(event.button.x, event.button.y);
                key(keyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEMOTION:
                movePointer(event.motion.x, event.motion.y);
                if (SDL_GetRelativeMouseMode()) input.send(MouseTravelEvent{{event.motion.xrel, -event.motion.yrel}});
                break;
            case SDL_MOUSEWHEEL: input.send(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN: touch(TouchEvent::Kind::Down, event.tfinger); break;
            case SDL_FINGERMOTION: touch(TouchEvent::Kind::Move, event.tfinger); break;
            case SDL_FINGERUP: touch(TouchEvent::Kind::Up, event.tfinger); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.send(FocusEvent{true});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.send(FocusEvent{false});
                break;
        }
    }
};

void startVideo(Window::Mode mode) {
    const bool offScreen = mode == Window::Mode::offScreen;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own memory, where it is asked for, is the display's, not a texture of a second context.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a window's events are pumped, so anything else must still die of its signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // Merely trying Wayland where there is none prints a complaint.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");

    // With no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offScreen && (driver == "offscreen" || driver == "dummy"))
        throw FatalError("There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
    SDL_StopTextInput();
}

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// Whether the window's memory may be asked for: until asking fails.
    bool memoryShown = false;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const std::string& title, glm::ivec2 size, Mode mode) {
    // Never freed: a driver takes long to start, and leaks when it is unloaded.
    static auto& offScreenHandles = *new std::shared_ptr<Handles>;
    if (mode == Mode::offScreen) handles_ = offScreenHandles;
    if (handles_) return;

    // Before the driver starts its threads. The renderer's helpers come and go with each frame, and with a heap each
    // they would hold the high water mark of every frame's lists many times over.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks get pages of their own, which go back to the system when freed. By default the bar rises to the
    // largest block freed so far, and then a place's scratch lists lie in the heap, whose middle is never given back.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
    leaveCoresToFeedTheDriver();
    handles_ = std::make_shared<Handles>();
    startVideo(mode);
    askForContext();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), size.x, size.y};
    if (mode == Mode::fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        place = wholeScreen(0);
    }
    handles_->window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) fail("OpenGL ES 3.0 is not available");
    releaseStartingCode();
    if (mode == Mode::offScreen) {
        offScreenHandles = handles_;
        return;
    }

    SDL_SetWindowMinimumSize(handles_->window, std::min(size.x, smallestWindow.x), std::min(size.y, smallestWindow.y));
    SDL_GL_SetSwapInterval(1);
    handles_->memoryShown = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

Window::~Window() = default;

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_MINIMIZED;
}

void Window::change(glm::ivec2 size, bool fullScreen) {
    SDL_Window* window = handles_->window;
    if (!fullScreen) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, size.x, size.y);
        return;
    }
    const SDL_Rect whole = wholeScreen(std::max(SDL_GetWindowDisplayIndex(window), 0));
    SDL_SetWindowPosition(window, whole.x, whole.y);
    SDL_SetWindowSize(window, whole.w, whole.h);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::pumpEvents(Input& input) {
    glm::ivec2 points;
    SDL_GetWindowSize(handles_->window, &points.x, &points.y);
    const EventTranslator translator{input, points, pixelSize()};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        translator.translate(event);
    }
    return true;
}

void Window::capturePointer(bool capture) {
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
}

void Window::keepScreenAwake(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::present() {
    SDL_GL_SwapWindow(handles_->window);
}

std::optional<ScreenMemory> Window::screenMemory(glm::ivec2 size) {
    if (!handles_->memoryShown) return std::nullopt;
    const SDL_Surface* surface = SDL_GetWindowSurface(handles_->window);
    const Uint32 format = surface ? surface->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    const bool redFirst = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
    if (!redFirst && format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_XRGB8888) {
        // Then what the driver draws is shown, as on any other display.
        if (surface) logInfo("The window's memory holds its pixels in a way of its own: frames go through the driver");
        handles_->memoryShown = false;
        return std::nullopt;
    }
    if (surface->w != size.x || surface->h != size.y) return std::nullopt;
    const auto pitch = std::size_t(surface->pitch) / 4;
    return ScreenMemory{.pixels = {static_cast<std::uint32_t*>(surface->pixels), pitch * std::size_t(size.y)},
                        .size = size,
                        .pitch = pitch,
                        .redFirst = redFirst};
}

void Window::presentMemory() {
    if (SDL_UpdateWindowSurface(handles_->window) == 0) return;
    logWarning("Cannot show the window's memory, and frames go through the driver from now on: {}", SDL_GetError());
    handles_->memoryShown = false;
}

} // namespace redoubt
