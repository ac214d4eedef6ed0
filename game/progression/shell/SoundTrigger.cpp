/*
 * Plays one audio event at a moment chosen in data: on enabling, on a click of a button below the
 * owner, or only when called.
 */
#include "game/progression/shell/SoundTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {

void SoundTrigger::Describe(Engine::Fields<SoundTrigger>& fields) {
    fields.Add("_audioEvent", &SoundTrigger::_audioEvent).Required();
    fields.Add("_when", &SoundTrigger::_when);
    fields.Method("Play", &SoundTrigger::Play);
}

void SoundTrigger::OnEnable() {
    if (_when == When::Enabled) Play();
    if (_when != When::AnyButtonBelowClicked) return;
    // Inactive buttons are included, since one that is shown later would otherwise click without
    // the sound.
    for (const auto& button : Owner().GetComponentsInChildren<Engine::Button>(Engine::Search::IncludeInactive)) {
        Listen(button->onClick, &SoundTrigger::Play);
    }
}

void SoundTrigger::Play() const {
    PlaySound(*this, _audioEvent);
}

}  // namespace Game
