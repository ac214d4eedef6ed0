/*
 * Creates a level from a template and destroys it again, while the root's component reports both
 * ends back through SetBehaviourBase.
 */
#include "framework/levels/TemplateLevelBase.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::GameUtilities::inline Models {

void TemplateLevelBase::Describe(Engine::Fields<TemplateLevelBase>& fields) {
    fields.Add("_levelTemplate", &TemplateLevelBase::_levelTemplate).Required();
}

void TemplateLevelBase::Load(Engine::Action onLoaded, Engine::Action onLoading) {
    // Must come before Instantiate, as the new component's report calls Loaded.
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    _levelTemplate->Instantiate();
}

void TemplateLevelBase::Unload(Engine::Action unLoaded, Engine::Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    // Needs a component that has reported itself. Destroying the root leads to
    // SetBehaviourBase(nullptr), which calls UnLoaded.
    _behaviour->Owner().Root().Destroy();
}

void TemplateLevelBase::SetBehaviourBase(Engine::Ref<LevelBehaviourBase> behaviour) {
    _behaviour = behaviour;
    (behaviour ? Loaded : UnLoaded)();
}

}  // namespace QuorvaneGames::GameUtilities::inline Models
