/*
 * Builds and holds a list of stats, one for each kind, from one level of a base table. Creation
 * and SetLevel both go through GenerateOrUpdateStats, which updates stats that exist and makes
 * those that don't. Holders of a stat's shared pointer therefore keep the same object across level
 * changes.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/shared/stats/BaseStatContainerSO.h"
#include "game/shared/stats/Stat.h"

namespace Game {

/// A set of stats whose base values come from one level of a table. T is their class of kind.
template <class T>
class StatContainerABS : public Engine::Component, public Tarnholt::StatSystem::IStatContainer<T> {
public:
    using Stat = Tarnholt::StatSystem::Stat<T>;
    using Listener = Engine::Ref<Tarnholt::StatSystem::IStatListener>;

    static void Describe(Engine::Fields<StatContainerABS>& fields) {
        fields.Add("baseStatContainer", &StatContainerABS::_baseStatContainer);
    }

    // Gives null for an unknown kind, so callers must test the result. The kind itself must be
    // set, because the log line reads its name.
    std::shared_ptr<Stat> GetStat(Engine::Ref<T> statType) const override {
        const std::shared_ptr<Stat> stat = FindStat(statType);
        if (!stat) Engine::LogInfo(Engine::Format("STAT COULDNT FIND : {0}", statType->Name()));
        return stat;
    }

    void SetLevel(int level) {
        _level = level;
        GenerateOrUpdateStats();
    }

    /// Stats of a kind that the level does not list stay as they are.
    void GenerateOrUpdateStats() {
        // Without a table, or an entry for this level, the stats keep their values, though
        // SetLevel has already stored the new level.
        const auto* entry = _baseStatContainer ? _baseStatContainer->GetBaseStatsByLevel(_level) : nullptr;
        if (!entry) return;
        for (const auto& baseStat : entry->baseStats) GenerateOrUpdateStat(baseStat);
    }

    // If a level lists a kind twice, the later value wins: 5 then 8 makes a stat with base 5 and
    // updates it to 8.
    void GenerateOrUpdateStat(const Tarnholt::StatSystem::BaseStat::BaseStat<T>& baseStat) {
        if (const std::shared_ptr<Stat> stat = FindStat(baseStat.type)) return stat->UpdateBaseValue(baseStat.value);
        _stats.push_back(std::make_shared<Stat>(baseStat.value, baseStat.type));
    }

    void RemoveSourceModifiers(Tarnholt::StatSystem::StatModifier::Source source) {
        for (const auto& stat : _stats) stat->RemoveSourceModifiers(source);
    }

    void RegisterListener(const Engine::Ref<T>& statType, const Listener& listener) {
        // An unknown kind registers nothing and only leaves a log line.
        if (const auto stat = GetStat(statType)) stat->RegisterValueListener(listener);
    }
    void UnregisterListener(const Engine::Ref<T>& statType, const Listener& listener) {
        if (const auto stat = GetStat(statType)) stat->UnregisterValueListener(listener);
    }

protected:
    StatContainerABS() = default;

    void OnCreate() override { GenerateOrUpdateStats(); }

    /// One of each kind, in the order of their making.
    const std::vector<std::shared_ptr<Stat>>& Stats() const { return _stats; }

private:
    // The lookup without a log, for generation, where a kind not yet in the list is normal.
    std::shared_ptr<Stat> FindStat(const Engine::Ref<T>& statType) const {
        for (const auto& stat : _stats) {
            if (stat->StatType() == statType) return stat;
        }
        return nullptr;
    }

    Engine::Ref<Tarnholt::StatSystem::BaseStat::BaseStatContainerSO<T>> _baseStatContainer;
    std::vector<std::shared_ptr<Stat>> _stats;
    int _level = 0;
};

}  // namespace Game
