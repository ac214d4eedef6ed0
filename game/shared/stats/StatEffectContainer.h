/*
 * Turns an effect into modifiers on the stats it names and keeps a list of the active effects.
 * Each modifier is marked with the address of its effect, which is how a removal finds it again.
 * Only the ids of the active effects are saved; a restore looks them up and lets them wait in a
 * second list until `OnStart` adds them. A restore therefore has to come before the start to take
 * effect.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "game/shared/save/ISaveable.h"
#include "game/shared/stats/Stat.h"
#include "game/shared/stats/StatEffectSO.h"

namespace Tarnholt::StatSystem::Container {

/// Applies effects to a stat container, and has those of the saved game back when it starts.
template <class T>
class StatEffectContainer : public Engine::Component, public SaveSystem::ISaveable {
public:
    using EffectRef = Engine::Ref<Effect::StatEffectSO<T>>;

    static int Order() { return 0; }

    /// Passes over empty entries, which stand for saved effects that no longer exist.
    void AddMultipleEffects(const std::vector<EffectRef>& effects) {
        // `AddEffect` appends to `_activeEffects`, so the list walked here must be a different
        // one.
        for (const EffectRef& effect : effects) {
            if (effect) AddEffect(effect);
        }
    }

    void AddEffect(const EffectRef& effect) {
        if (!effect->statEffects.empty()) {
            const auto& first = effect->statEffects.front();
            Engine::LogInfo(Engine::Format("{0} type : {1}", first.statType->Name(), first.statModifier.value));
        }
        for (const auto& entry : effect->statEffects) {
            // A kind the container has no stat of is passed over, but the effect still counts as
            // active and is saved.
            if (const auto stat = StatContainer().GetStat(entry.statType)) {
                stat->AddModifier(StatModifier(entry.statModifier, effect.Get()));
            }
        }
        _activeEffects.push_back(effect);
    }

    void RemoveEffect(const EffectRef& effect) {
        for (const auto& entry : effect->statEffects) {
            if (const auto stat = StatContainer().GetStat(entry.statType)) stat->RemoveSourceModifiers(effect.Get());
        }
        const auto active = std::find(_activeEffects.begin(), _activeEffects.end(), effect);
        if (active != _activeEffects.end()) _activeEffects.erase(active);
    }

    Engine::Value CaptureState() const override {
        std::vector<std::string> ids;
        for (const EffectRef& effect : _activeEffects) ids.push_back(effect->id);
        return Engine::ToValue(ids);
    }

    void RestoreState(const Engine::Value& state) override {
        // Converted before the clear, so if this throws, the earlier list stays.
        const auto ids = Engine::FromValue<std::vector<std::string>>(state);
        _reloadedEffects.clear();
        // An unknown id leaves a null entry, which `AddMultipleEffects` skips.
        for (const std::string& id : ids) _reloadedEffects.push_back(Effect::StatEffectSO<T>::GetFromID(id));
    }

protected:
    virtual IStatContainer<T>& StatContainer() = 0;

    void OnStart() override { AddMultipleEffects(_reloadedEffects); }

private:
    std::vector<EffectRef> _activeEffects;
    std::vector<EffectRef> _reloadedEffects;
};

}  // namespace Tarnholt::StatSystem::Container
