/*
 * Looks up a base value in two steps: the row for the level, then the entry in that row for the
 * kind. Both steps are linear searches that stop at the first match, so the lists need no order.
 * The results are pointers into the container's own vectors, so they last only as long as those
 * vectors stay unchanged.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"

namespace Tarnholt::StatSystem::BaseStat {

template <class T>
struct BaseStat {
    static void Describe(Engine::Fields<BaseStat>& fields) {
        fields.Add("type", &BaseStat::type).Required();
        fields.Add("value", &BaseStat::value);
    }

    bool IsSameType(const Engine::Ref<T>& other) const { return type == other; }

    Engine::Ref<T> type;
    float value = 0;
};

template <class T>
struct LevelBaseStat {
    static void Describe(Engine::Fields<LevelBaseStat>& fields) {
        fields.Add("level", &LevelBaseStat::level);
        fields.Add("baseStats", &LevelBaseStat::baseStats);
    }

    bool IsSameLevel(int other) const { return level == other; }

    const BaseStat<T>* GetBaseStat(const Engine::Ref<T>& type) const {
        const auto found = std::ranges::find_if(baseStats, [&](const auto& stat) { return stat.IsSameType(type); });
        return found == baseStats.end() ? nullptr : &*found;
    }

    int level = 0;
    std::vector<BaseStat<T>> baseStats;
};

/// A table of base values by level and kind. A look-up gives the first match, or null.
template <class T>
class BaseStatContainerSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BaseStatContainerSO>& fields) {
        fields.Add("levelBaseStats", &BaseStatContainerSO::_levelBaseStats);
    }

    const std::vector<LevelBaseStat<T>>& LevelBaseStats() const { return _levelBaseStats; }

    // Needs the exact level: with rows for 1 and 5, asking for 3 gives null, not the row for 1.
    const LevelBaseStat<T>* GetBaseStatsByLevel(int level) const {
        const auto found =
            std::ranges::find_if(_levelBaseStats, [&](const auto& row) { return row.IsSameLevel(level); });
        return found == _levelBaseStats.end() ? nullptr : &*found;
    }

    // Searches only the first row of the level. If two rows have level 2 and just the second lists
    // the kind, the result is null.
    const BaseStat<T>* GetBaseStat(int level, const Engine::Ref<T>& type) const {
        const LevelBaseStat<T>* row = GetBaseStatsByLevel(level);
        return row ? row->GetBaseStat(type) : nullptr;
    }

private:
    std::vector<LevelBaseStat<T>> _levelBaseStats;
};

}  // namespace Tarnholt::StatSystem::BaseStat
