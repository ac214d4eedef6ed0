#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Tarnholt::Integration::EventBusiness {

class AvailableCurrencyEventBusiness;
class LevelActionEventBusiness;
class LevelEventBusiness;
class LootboxEventBusiness;
class ShopEventBusiness;
class ShopItemEventBusiness;
class SpacedLevelCompleteEventBusiness;

/// The game's way to its analytics events: `EventBusinessHandler::Instance()->LevelEventBusiness()->LevelStart(0)`.
class EventBusinessHandler : public Engine::Component {
public:
    static void Describe(Engine::Fields<EventBusinessHandler>& fields);
    static Engine::Ref<EventBusinessHandler> Instance();
    /// The handler, or none with a warning that `unsent` goes unreported: a scene without one still plays on.
    static Engine::Ref<EventBusinessHandler> InstanceOrWarn(std::string_view unsent);

    auto LevelEventBusiness() const { return _levelEventBusiness; }
    auto LevelActionEventBusiness() const { return _levelActionEventBusiness; }
    auto LootboxEventBusiness() const { return _lootboxEventBusiness; }
    auto AvailableCurrencyEventBusiness() const { return _availableCurrencyEventBusiness; }
    auto ShopEventBusiness() const { return _shopEventBusiness; }
    auto ShopItemEventBusiness() const { return _shopItemEventBusiness; }
    auto SpacedLevelCompleteEventBusiness() const { return _spacedLevelCompleteEventBusiness; }

private:
    void OnCreate() override;

    // "class" tells each type from the getter of the same name.
    Engine::Ref<class LevelEventBusiness> _levelEventBusiness;
    Engine::Ref<class LevelActionEventBusiness> _levelActionEventBusiness;
    Engine::Ref<class LootboxEventBusiness> _lootboxEventBusiness;
    Engine::Ref<class AvailableCurrencyEventBusiness> _availableCurrencyEventBusiness;
    Engine::Ref<class ShopEventBusiness> _shopEventBusiness;
    Engine::Ref<class ShopItemEventBusiness> _shopItemEventBusiness;
    Engine::Ref<class SpacedLevelCompleteEventBusiness> _spacedLevelCompleteEventBusiness;
};

}  // namespace Tarnholt::Integration::EventBusiness

namespace Game {
namespace Analytics = Tarnholt::Integration::EventBusiness;
}
