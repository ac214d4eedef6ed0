#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

/// The life of one launch, from the load-time hooks to the quit: `Slot<Application>()`.
class Application {
public:
    /// Runs the hooks before the first scene, loads it and runs the hooks after it. The default is build index 0.
    void Launch(std::string_view firstScene = {});

    // Pauses nest. The first runs the focus and pause callbacks within the call and stops game time; frames and real
    // time go on. The end of the last one runs them again.
    void BeginPause();
    void EndPause();
    bool IsPaused() const { return _pauses > 0; }
    /// Being without the window's focus is one pause.
    void SetFocused(bool focused);

    /// Asks whoever runs the frames to stop after this one and to call `Quit`.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Runs every quit callback, once. Nothing is destroyed until the runtime is.
    void Quit();

    // Each is raised after the components' callbacks, so that a listener sees what those have written.
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    void AnnouncePause(bool paused);

    int _pauses = 0;
    bool _focused = true;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

}  // namespace Engine
