/*
 * Holds the references through which the game reaches its analytics events, and makes itself
 * available as a single instance. The instance is claimed on creation, so lookups made before that
 * may find none.
 */
#include "game/progression/analytics/EventBusinessHandler.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/progression/analytics/AvailableCurrencyEventBusiness.h"
#include "game/progression/analytics/LevelActionEventBusiness.h"
#include "game/progression/analytics/LevelEventBusiness.h"
#include "game/progression/analytics/ShopEventBusiness.h"
#include "game/shared/Instances.h"

namespace Tarnholt::Integration::EventBusiness {

void EventBusinessHandler::Describe(Engine::Fields<EventBusinessHandler>& fields) {
    using Self = EventBusinessHandler;
    fields.Add("_levelEventBusiness", &Self::_levelEventBusiness).Required();
    fields.Add("_levelActionEventBusiness", &Self::_levelActionEventBusiness).Required();
    // Not required, like the spaced level event below, so the getters of these two can return an
    // empty reference that callers have to check.
    fields.Add("_lootboxEventBusiness", &Self::_lootboxEventBusiness);
    fields.Add("_availableCurrencyEventBusiness", &Self::_availableCurrencyEventBusiness).Required();
    fields.Add("_shopEventBusiness", &Self::_shopEventBusiness).Required();
    fields.Add("_shopItemEventBusiness", &Self::_shopItemEventBusiness).Required();
    fields.Add("_spacedLevelCompleteEventBusiness", &Self::_spacedLevelCompleteEventBusiness);
}

Engine::Ref<EventBusinessHandler> EventBusinessHandler::Instance() {
    return Game::InstanceOf<EventBusinessHandler>();
}

// The result can still be empty after the warning, so callers test it before use.
Engine::Ref<EventBusinessHandler> EventBusinessHandler::InstanceOrWarn(std::string_view unsent) {
    const auto handler = Instance();
    if (!handler) Engine::LogWarning(fmt::format("No analytics handler: {} is not sent", unsent));
    return handler;
}

void EventBusinessHandler::OnCreate() {
    // The first handler keeps the claim; a later one is destroyed together with the object it sits
    // on.
    Game::ClaimInstance(*this, Game::Duplicate::DestroysItsObject);
}

}  // namespace Tarnholt::Integration::EventBusiness
