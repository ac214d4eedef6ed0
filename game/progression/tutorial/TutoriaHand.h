#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Game {

/// The tutorial's hand, which taps by swapping two pictures.
class TutoriaHand : public Engine::Component {
public:
    static void Describe(Engine::Fields<TutoriaHand>& fields);

private:
    void OnEnable() override { StartRoutine(Tap()); }
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine Tap();

    Engine::Ref<Engine::Image> _tutorialHand;
    Engine::Ref<Engine::Sprite> _hand1;
    Engine::Ref<Engine::Sprite> _hand2;
};

}  // namespace Game
