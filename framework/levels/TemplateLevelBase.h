#pragma once

#include "engine/scene/Template.h"
#include "framework/levels/LevelBase.h"
#include "framework/levels/LevelBehaviourBase.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// A level that is an instance of a template, whose root carries a `LevelBehaviourBase`.
class TemplateLevelBase : public LevelBase {
public:
    static void Describe(Engine::Fields<TemplateLevelBase>& fields);

    void Load(Engine::Action onLoaded, Engine::Action onLoading) override;
    void Unload(Engine::Action unLoaded, Engine::Action unLoading) override;

    const Engine::Ref<LevelBehaviourBase>& BehaviourBase() const { return _behaviour; }
    /// A component reports the level loaded, and none reports it unloaded.
    void SetBehaviourBase(Engine::Ref<LevelBehaviourBase> behaviour);

private:
    Engine::Ref<Engine::Template> _levelTemplate;
    Engine::Ref<LevelBehaviourBase> _behaviour;
};

}  // namespace QuorvaneGames::GameUtilities::inline Models
