/*
 * Declares the audio registration; `Registry` is named only by reference, so its header is not
 * needed.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace Engine
