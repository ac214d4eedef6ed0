#include "framework/runtime/AdIdUtility.h"

#include "engine/core/Runtime.h"
#include "sdk/adjust/IAdjust.h"

namespace QuorvaneGames::Fenwark::inline Utilities::AdIdUtility {

void FetchAndDo(Engine::Callback<void(const std::string&)> callback) {
    Engine::Slot<Sdk::IAdjust>().GetGoogleAdId(std::move(callback));
}

}  // namespace QuorvaneGames::Fenwark::inline Utilities::AdIdUtility
