#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Text;
}

namespace Game {

/// A label that shows the wallet's amount. It asks whenever it appears, since a restored amount is never announced.
class UICurrencyManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<UICurrencyManager>& fields);

private:
    void OnEnable() override;
    void UpdateCurrencyUIValue(Channels::CurrencyKind currencyTypeSO, int currencyValue);

    Engine::Ref<Engine::Text> _currencyValue;
    Engine::Ref<Channels::CurrencyValueEventChannelSO> _onCurrencyChanged;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onAvailableCurrencyRequested;
};

}  // namespace Game
