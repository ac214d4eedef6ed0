/*
 * Binds a variant key and two saturation values to the remote settings, where the key picks the
 * value that GetSaturation returns.
 */
#include "game/level/configs/RemoteSaturationConfig.h"

#include "engine/assets/Fields.h"
#include "game/level/configs/RemoteKeys.h"

namespace Game {

void RemoteSaturationConfig::Describe(Engine::Fields<RemoteSaturationConfig>& fields) {
    using Self = RemoteSaturationConfig;
    fields.Add("saturation_IndexKey", &Self::_key).With(RemoteKeys::Plain("saturation_IndexKey"));
    // The stored name and the remote key differ here, so neither can stand in for the other.
    fields.Add("saturationSettings_A", &Self::_saturationA).With(RemoteKeys::Plain("indexSaturation_A"));
    fields.Add("saturationSettings_B", &Self::_saturationB).With(RemoteKeys::Plain("indexSaturation_B"));
}

}  // namespace Game
