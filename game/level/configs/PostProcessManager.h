/*
 * Reads one integer from the saturation config and writes it, as a float, into the volume's colour
 * adjustment. OnStart follows both references without a null check, which is why both are required
 * fields.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/PostProcessVolume.h"
#include "game/level/configs/RemoteSaturationConfig.h"

namespace Game {

/// Gives the picture its remote-tuned saturation, once, when it starts.
class PostProcessManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<PostProcessManager>& fields) {
        fields.Add("volume", &PostProcessManager::_volume).Required();
        fields.Add("_remoteSaturationConfig", &PostProcessManager::_remoteSaturationConfig).Required();
    }

private:
    // A config value that changes after this call does not reach the picture through this class.
    void OnStart() override {
        _volume->GetColorAdjustment().saturation = static_cast<float>(_remoteSaturationConfig->GetSaturation());
    }

    Engine::Ref<Engine::PostProcessVolume> _volume;
    Engine::Ref<RemoteSaturationConfig> _remoteSaturationConfig;
};

}  // namespace Game
