/*
 * Describes two sprites so that they can be set in an asset's data; neither is marked as required,
 * so code that draws them has to allow for an empty one.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Sprite.h"

namespace Tarnholt::Stat::Effect {

/// The pictures of a kind of effect.
class StatEffectTypeSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<StatEffectTypeSO>& fields) {
        fields.Add("effectTypeImage", &StatEffectTypeSO::effectTypeImage);
        fields.Add("effectTypeTextImage", &StatEffectTypeSO::effectTypeTextImage);
    }

    Engine::Ref<Engine::Sprite> effectTypeImage;
    Engine::Ref<Engine::Sprite> effectTypeTextImage;
};

}  // namespace Tarnholt::Stat::Effect
