/*
 * Writes one stat's icon, name, value and gain into its widgets. The gain has a text of its own,
 * so it can be cleared or hidden without touching the value.
 */
#include "game/progression/bars/StatTextBar.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Game {

void StatTextBar::Describe(Engine::Fields<StatTextBar>& fields) {
    fields.Add("_statIMG", &StatTextBar::_statIMG).Required();
    fields.Add("_statNameText", &StatTextBar::_statNameText).Required();
    fields.Add("_statValue", &StatTextBar::_statValue).Required();
    fields.Add("_nextStatValue", &StatTextBar::_nextStatValue).Required();
}

void StatTextBar::SetupText(const Engine::Ref<Engine::Sprite>& statIMG, std::string_view statName, float statValue,
                            std::string_view endString) const {
    _statIMG->SetSprite(statIMG);
    _statNameText->SetText(statName);
    _statValue->SetText(Engine::Format("{0}{1}", statValue, endString));
}

void StatTextBar::SetupNextStatText(float statValue, std::string_view endString) const {
    // A gain of 1.5 with the unit "s" reads "+1.5s". The plus is put before whatever is passed, so
    // callers give the size of a change and not its sign.
    _nextStatValue->SetText(statValue == 0 ? "" : Engine::Format("+{0}{1}", statValue, endString));
}

void StatTextBar::NextUpdateStatus(bool isActive) const {
    _nextStatValue->Owner().SetActive(isActive);
}

}  // namespace Game
