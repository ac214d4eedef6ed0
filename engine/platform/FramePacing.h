#pragma once

namespace Engine {

/// Runs frames at the target frame rate, asleep between them, until a quit is requested; then quits.
void RunUntilQuit();

}  // namespace Engine
