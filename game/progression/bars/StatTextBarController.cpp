/*
 * Fetches a gun's present stats and those of its next upgrade through two channels and writes them
 * into a fixed set of rows. The two tables are matched by position, so both have to list the stats
 * in the same order.
 */
#include "game/progression/bars/StatTextBarController.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "game/progression/bars/StatTextBar.h"
#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponUpgradeData.h"

namespace Game {

void StatTextBarController::Describe(Engine::Fields<StatTextBarController>& fields) {
    using Self = StatTextBarController;
    fields.Add("_statTextParent", &Self::_statTextParent).Required();
    fields.Add("statTextBars", &Self::_statTextBars).Required();
    fields.Add("_onWeaponCurrentDataRequested", &Self::_onWeaponCurrentDataRequested).Required();
    fields.Add("_onWeaponNextUpgradeDataRequested", &Self::_onWeaponNextUpgradeDataRequested).Required();
}

float StatTextBarController::Gain(float current, float next) {
    constexpr float kTenths = 10;
    // From 2.5 to 2.26 the difference in tenths is -2.4, which rounds to -2 and gives a gain of
    // 0.2.
    return std::abs(std::nearbyint(kTenths * (next - current)) / kTenths);
}

void StatTextBarController::UpdateStatBarTexts(const Channels::Gun& weaponType, bool needNextStatInfo) const {
    const auto current = _onWeaponCurrentDataRequested->RaiseEvent(weaponType);
    const auto next = _onWeaponNextUpgradeDataRequested->RaiseEvent(weaponType);
    // With no present stats, the next ones are shown as the values; each gain is then 0 and stays
    // blank.
    const auto& shown = current.empty() ? next : current;

    // Stats beyond the last row are left out, and rows beyond the last stat keep their earlier
    // text.
    for (std::size_t row = 0; row < std::min(_statTextBars.size(), shown.size()); ++row) {
        const WeaponStatTypeSO& kind = *shown[row].StatType();
        const std::string_view unit = kind.statName == "RELOAD" ? "s" : "";
        const bool showsGain = needNextStatInfo && row < next.size();
        _statTextBars[row]->SetupText(kind.statImg, kind.statName, shown[row].Value(), unit);
        // Passing 0 also wipes a gain left from the gun shown before.
        _statTextBars[row]->SetupNextStatText(showsGain ? Gain(shown[row].Value(), next[row].Value()) : 0, unit);
    }
}

void StatTextBarController::Status(bool isActive) const {
    _statTextParent->SetActive(isActive);
    for (const auto& row : _statTextBars) row->NextUpdateStatus(isActive);
}

}  // namespace Game
