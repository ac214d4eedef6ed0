#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Game {

class TutorialManagerABS;

/// One step of a tutorial, on the button that it teaches. That button sits at anchored (0, 0) in its container.
class TutorialCommand : public Engine::Component {
public:
    static void Describe(Engine::Fields<TutorialCommand>& fields);
    /// Moves an object into a container, to anchored (0, 0).
    static void PlaceIn(Engine::SceneObject& object, const Engine::Ref<Engine::SceneObject>& container);

    void RegisterCommandManager(const Engine::Ref<TutorialManagerABS>& tutorialManager) {
        _tutorialManager = tutorialManager;
    }
    bool CanBePressed() const;

    /// Has the button lifted, and waits for its click.
    virtual void Execute();
    /// Puts the button back, and moves the tutorial on.
    virtual void Complete();

private:
    void OnBuilt() override { _parent = Owner().Parent(); }

    Engine::Ref<Engine::Button> _tutorialButton;
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<TutorialManagerABS> _tutorialManager;
    /// Outlasts being disabled: the button's own action may hide it before this hears the click.
    Engine::Subscription _click;
};

}  // namespace Game
