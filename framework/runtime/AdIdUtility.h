#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace QuorvaneGames::Fenwark::inline Utilities::AdIdUtility {

/// Asks the attribution SDK for the device's advertising id, which may be empty. The answer comes on another thread.
void FetchAndDo(Engine::Callback<void(const std::string& adId)> callback);

}  // namespace QuorvaneGames::Fenwark::inline Utilities::AdIdUtility
