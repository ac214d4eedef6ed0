#include "engine/render/Drawing.h"

#include <chrono>

#include "engine/core/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Engine {

Drawing::Drawing() {
    // The window's slot is made after this one, and so would be freed first, taking the context with it.
    Runtime::Current().Stopping.Subscribe([this] { _renderer.reset(); });
}

Drawing::~Drawing() = default;

void Drawing::StartInWindow() {
    Slot<Window>();
    _renderer = std::make_unique<Renderer>();
    Slot<FrameLoop>().On(Phase::Draw).Subscribe({this, &Drawing::DrawAndShow});
}

void Drawing::StartOffscreen() {
    if (IsStarted()) return;
    if (!Runtime::Current().Find<Window>()) Runtime::Current().Provide<Window>(Window::Offscreen());
    _renderer = std::make_unique<Renderer>();
}

void Drawing::Draw() {
    StartOffscreen();
    // The runtime's clock may be virtual, and this is about the machine.
    const auto start = std::chrono::steady_clock::now();
    statistics = {};
    _renderer->DrawFrame(*this);
    if (!Slot<Window>().IsShown()) glFinish();
    statistics.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Picture Drawing::Capture() {
    Draw();
    return _renderer->Read();
}

void Drawing::DrawAndShow() {
    Window& window = Slot<Window>();
    if (window.IsMinimized()) return;
    Draw();
    _renderer->CopyToWindow();
    window.Present();
}

}  // namespace Engine
