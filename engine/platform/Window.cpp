/*
 * Opens an SDL window with an OpenGL ES context, or only a hidden one to carry the context.
 * `Video` starts SDL's video system first, then `Open` makes the window and context. A shown
 * window also subscribes `Pump` to the frame loop, which drains SDL's events through `Handle` into
 * `Input`, `Screen` and `Application`. Positions are turned on the way from SDL's top-left origin
 * to pixels from the bottom left.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr int kOpenGlEsVersion = 3;
/// Of the desktop's height, leaving room for the title bar.
constexpr float kMostOfDesktop = 0.94F;

[[noreturn]] void ThrowNoDisplay() {
    throw DisplayError(
        "There is no display to open the window on. Start the game from a desktop session, or set DISPLAY or "
        "WAYLAND_DISPLAY.");
}

// `SDL_GetError` gives the latest failure, so call this straight after the SDL call that failed.
[[noreturn]] void ThrowNoOpenGl() {
    throw DisplayError(fmt::format(
        "OpenGL ES 3.0 is not available ({}). Install your graphics driver, or the packages libgles2, libegl1 and "
        "libgl1-mesa-dri.",
        SDL_GetError()));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, and the cast needs `Key` to begin with A to Z in the
    // same order: c gives 2, the third key.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

PixelSize FitToDesktop(PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return size;
    const Vec2 wanted(size.width, size.height);
    const Vec2 room = Vec2(desktop.w, static_cast<float>(desktop.h) * kMostOfDesktop) / wanted;
    const glm::ivec2 fitted(wanted * std::min({room.x, room.y, 1.0F}));
    return {fitted.x, fitted.y};
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    Input& input = Slot<Input>();
    // SDL gives finger positions as fractions of the window from the top left, so y is flipped
    // before scaling to pixels.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Slot<Screen>().Size();
    // Starting one above `kMouseFinger` keeps every touch apart from the finger that the mouse
    // plays.
    const int id = Input::kMouseFinger + 1 + static_cast<std::uint16_t>(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) input.PressFinger(position, id);
    if (finger.type == SDL_FINGERMOTION) input.MoveFinger(position, id);
    if (finger.type == SDL_FINGERUP) input.ReleaseFinger(id);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (key && event.type == SDL_KEYDOWN) Slot<Input>().PressKey(*key);
    if (key && event.type == SDL_KEYUP) Slot<Input>().ReleaseKey(*key);
}

}  // namespace

Window::Video::Video(bool shown) {
    // With its handlers on, SDL turns SIGINT and SIGTERM into a quit event. Off screen no events
    // are pumped, so the signals are left alone and keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
    // Otherwise SDL would report each touch as a mouse event as well, and one touch would press
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The override priority wins even over a driver named in the environment.
    if (!shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // `SDL_GetHint` also sees the environment variable, so a driver the user has named counts as
    // chosen and skips the checks below. Off screen it is always set, by the line above.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Looking for a display where none can be would print the display libraries' own complaints.
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        ThrowNoDisplay();
    // Without a runtime folder no Wayland display can be reached, and its library would print a complaint of its own.
    if (!chosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is global to the process. Putting it back keeps this choice from deciding the
    // driver of a window opened later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) shown ? ThrowNoDisplay() : ThrowNoOpenGl();

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor doesn't run when the constructor throws, so the subsystem has to be
        // closed by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoDisplay();
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, PixelSize size) : _shown(true), _video(_shown) {
    Open(title, FitToDesktop(size));
    // Measured at once, so that `Screen` holds the window's real size before the first frame and
    // before any event.
    MeasureScreen();
    Slot<Input>();
    Slot<FrameLoop>().On(Phase::Platform).Subscribe({this, &Window::Pump});
}

// The hidden window of one pixel exists only because SDL ties a context to a window. `Screen` is
// not measured from it and keeps the size it was given.
Window::Window(Offscreen) : _shown(false), _video(_shown) {
    Open({}, {1, 1});
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    // `_swapInterval` starts at -1, so the first call applies a count of 0 or 1 alike. The wanted
    // value is noted before SDL is asked, so a driver that refuses it isn't asked again every
    // frame.
    if (const int wanted = Slot<Screen>().vSyncCount; wanted != _swapInterval) {
        _swapInterval = wanted;
        SDL_GL_SetSwapInterval(wanted);
    }
    SDL_GL_SwapWindow(_window.get());
}

void Window::Open(const std::string& title, PixelSize size) {
    // These attributes shape the window's pixel format as well as the context, so they must be set
    // before `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kOpenGlEsVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (_shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window = {
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
        &SDL_DestroyWindow};
    if (!_window) ThrowNoOpenGl();
    // Needs the window, and must go before it: `_context` is declared after `_window` and so is
    // destroyed first. If this fails and the constructor throws, the window and the video system
    // are still released as members.
    _context = {SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext};
    if (!_context) ThrowNoOpenGl();
}

void Window::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);

    const Input& input = Slot<Input>();
    const SDL_bool locked = input.cursorLocked ? SDL_TRUE : SDL_FALSE;
    // Relative mode is switched only when it differs from what SDL reports.
    if (locked != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(locked);
    SDL_ShowCursor(input.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Slot<Input>();
    switch (event.type) {
        case SDL_QUIT: return Slot<Application>().RequestQuit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Slot<Application>().SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Once the focus is gone, the release of a held key may go to another window.
                // Without this the key would stay pressed.
                input.ReleaseAll();
                Slot<Application>().SetFocused(false);
            }
            // Any window event measures again, which covers resizing as well as a move to a
            // display with another pixel density or refresh rate.
            return MeasureScreen();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PressFinger(ToPixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.ReleaseFinger();
            return;
        case SDL_MOUSEMOTION:
            input.MoveFinger(ToPixels(event.motion.x, event.motion.y));
            // The position is already flipped by `ToPixels`, but the relative movement is not, so
            // its y is negated here to point up as well.
            return input.MovePointer(ToPixels(event.motion.x, event.motion.y), {event.motion.xrel, -event.motion.yrel});
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        default: return;
    }
}

// Window units and pixels differ on high-density displays: 540x960 units drawn with 1080x1920
// pixels give 2 pixels per unit. The units are raised to at least 1 to avoid dividing by zero.
void Window::MeasureScreen() {
    PixelSize units;
    PixelSize pixels;
    SDL_GetWindowSize(_window.get(), &units.width, &units.height);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
    Screen& screen = Slot<Screen>();
    screen.SetSize(pixels);
    _pixelsPerUnit = screen.Size() / glm::max(Vec2(units.width, units.height), 1.0F);

    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it doesn't know it; the earlier rate is then kept.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 && mode.refresh_rate > 0) {
        screen.refreshRate = mode.refresh_rate;
    }
}

// With 2 pixels per unit and a screen 1920 pixels high, the mouse at (100, 200) becomes (200,
// 1520).
Vec2 Window::ToPixels(int x, int y) const {
    const Vec2 fromTop = Vec2(x, y) * _pixelsPerUnit;
    return {fromTop.x, Slot<Screen>().Size().y - fromTop.y};
}

}  // namespace Engine
