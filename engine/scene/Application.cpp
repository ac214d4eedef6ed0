/*
 * Starts the first scene, counts pauses, and passes pause and quit on to the scenes and then to
 * listeners. Lost focus is one more pause in the same count, so time runs again only when the last
 * one has ended.
 */
#include "engine/scene/Application.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void Application::Launch(std::string_view firstScene) {
    const Registry& registry = Slot<Registry>();
    // Without a name, the scene at build index 0 is used.
    const auto scene = firstScene.empty() ? Scenes::AtBuildIndex(0) : LoadAsset<SceneAsset>(firstScene);
    for (const Action& hook : registry.beforeFirstScene) Guarded(hook);
    Slot<Scenes>().Load(scene);
    for (const Action& hook : registry.afterFirstScene) Guarded(hook);
}

void Application::BeginPause() {
    if (++_pauses == 1) AnnouncePause(true);
}

void Application::EndPause() {
    // An EndPause too many is ignored, so the count can't fall below 0 and swallow a later pause.
    if (_pauses > 0 && --_pauses == 0) AnnouncePause(false);
}

void Application::SetFocused(bool focused) {
    // Repeated reports of the same focus must not count twice.
    if (std::exchange(_focused, focused) == focused) return;
    focused ? EndPause() : BeginPause();
}

void Application::Quit() {
    // Set before anyone is told, so a listener that calls Quit again returns here.
    if (std::exchange(_hasQuit, true)) return;
    Slot<Scenes>().NotifyQuit();
    Guarded([this] { Quitting.Raise(); });
}

void Application::AnnouncePause(bool paused) {
    FrameLoop::Times& times = Slot<FrameLoop>().times;
    times.frozen = paused;
    // Nothing moves in the rest of this frame either: what the player saw at the tap is what stays on screen.
    if (paused) times.delta = 0;
    Slot<Scenes>().NotifyPause(paused);
    Guarded([&] { PauseChanged.Raise(paused); });
}

}  // namespace Engine
