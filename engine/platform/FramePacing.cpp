#include "engine/platform/FramePacing.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Application.h"

namespace Engine {

void RunUntilQuit() {
    using Steady = std::chrono::steady_clock;
    Application& application = Slot<Application>();
    FrameLoop& loop = Slot<FrameLoop>();
    for (Steady::time_point due = Steady::now(); !application.IsQuitRequested();) {
        std::this_thread::sleep_until(due);
        loop.RunFrame();
        // Counted from when the frame was due, so that oversleeping does not add up; a late frame is not made up for.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(loop.FramePeriod()), Steady::now());
    }
    application.Quit();
}

}  // namespace Engine
