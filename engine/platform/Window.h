#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// Says, in words for the player, what is missing and what to do about it.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window and its OpenGL ES 3.0 context; provide it to the runtime. At the start of each frame it feeds `Input`,
/// keeps `Screen` true and tells the `Application` of the focus. Closing it, SIGINT and SIGTERM ask for the quit.
class Window {
public:
    struct Offscreen {};

    // Each throws `DisplayError`.
    /// The size is in the desktop's units, and shrinks to fit it.
    Window(const std::string& title, PixelSize size);
    /// Only the context, with no display and no events.
    explicit Window(Offscreen);

    bool IsShown() const { return _shown; }
    bool IsMinimized() const;
    /// Shows what has been drawn.
    void Present();

private:
    /// Keeps the video system running.
    struct Video {
        explicit Video(bool shown);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Open(const std::string& title, PixelSize size);
    void Pump();
    void Handle(const SDL_Event& event);
    void MeasureScreen();
    /// From the desktop's units, counted from the top, to pixels from the bottom left.
    Vec2 ToPixels(int x, int y) const;

    bool _shown;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
    Vec2 _pixelsPerUnit{1};
    int _swapInterval = -1;
};

}  // namespace Engine
