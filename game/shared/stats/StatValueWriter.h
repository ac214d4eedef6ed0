/*
 * Copies the totals of chosen stats into rows that can be read on the object. The container is
 * fetched in OnCreate, OnStart registers this component with the stat of each row, and a later
 * change of a total lands in the matching row's value.
 */
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "game/shared/stats/Stat.h"

namespace Tarnholt::StatSystem {

/// Mirrors totals of the stat container on its object, to be looked at while tuning.
template <class T>
class StatValueWriter : public Engine::Component, public IStatListener {
public:
    struct StatListenData {
        static void Describe(Engine::Fields<StatListenData>& fields) {
            fields.Add("statType", &StatListenData::statType).Required();
            fields.Add("value", &StatListenData::value);
        }

        Engine::Ref<T> statType;
        float value = 0;
    };

    static void Describe(Engine::Fields<StatValueWriter>& fields) {
        fields.Add("statListenDatas", &StatValueWriter::statListenDatas);
    }

    // The interface asks for this method, but the rows show totals, so base changes are dropped.
    void OnBaseValueChanged(Engine::Ref<StatType::StatTypeSO>, float) override {}

    void OnTotalValueChanged(Engine::Ref<StatType::StatTypeSO> statType, float newTotalValue) override {
        for (StatListenData& data : statListenDatas) {
            // Compares asset identity, so a total whose type has no row is ignored.
            if (data.statType.Get() != statType.Get()) continue;
            data.value = newTotalValue;
            return;
        }
    }

    std::vector<StatListenData> statListenDatas;

private:
    void OnCreate() override { _statContainer = GetComponent<IStatContainer<T>>(); }

    void OnStart() override {
        if (!_statContainer) return;
        for (const StatListenData& data : statListenDatas) {
            // GetStat may give nothing for a type; that row is then left unregistered.
            if (const auto stat = _statContainer->GetStat(data.statType)) stat->RegisterValueListener({this, *this});
        }
    }

    Engine::Ref<IStatContainer<T>> _statContainer;
};

}  // namespace Tarnholt::StatSystem
