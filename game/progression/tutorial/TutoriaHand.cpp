/*
 * Animates the tutorial hand with a routine that alternates two sprites on one image. Enabling the
 * component starts the routine and disabling it stops it.
 */
#include "game/progression/tutorial/TutoriaHand.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace Game {
namespace {

constexpr double kSecondsEachPicture = 1;

}  // namespace

void TutoriaHand::Describe(Engine::Fields<TutoriaHand>& fields) {
    fields.Add("_tutorialHand", &TutoriaHand::_tutorialHand).Required();
    fields.Add("_hand1", &TutoriaHand::_hand1).Required();
    fields.Add("_hand2", &TutoriaHand::_hand2).Required();
}

// Has no end of its own: it runs until OnDisable stops it, and the next enabling begins again with
// _hand2.
Engine::Routine TutoriaHand::Tap() {
    while (true) {
        _tutorialHand->SetSprite(_hand2);
        co_await Engine::Seconds(kSecondsEachPicture);
        _tutorialHand->SetSprite(_hand1);
        co_await Engine::Seconds(kSecondsEachPicture);
    }
}

}  // namespace Game
