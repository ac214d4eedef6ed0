/*
 * Logs how a bridge's start ended, without the duration that modules and services add.
 */
#include "framework/modules/SDKBridge.h"

namespace QuorvaneGames::Fenwark {

void SDKBridgeBase::LogCompletion(Fenwark::InitializationResult result) {
    Logger().Info("{0}Initialization complete with result: {1}", LatePrefix(), result);
}

}  // namespace QuorvaneGames::Fenwark
