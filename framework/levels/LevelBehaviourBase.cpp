/*
 * Reports the template's root component to the current level, around the subclass's own set-up and
 * clean-up.
 */
#include "framework/levels/LevelBehaviourBase.h"

#include "framework/levels/LevelUtility.h"
#include "framework/levels/TemplateLevelBase.h"

namespace QuorvaneGames::GameUtilities::inline Behaviours {

void LevelBehaviourBase::OnCreate() {
    if (auto* level = dynamic_cast<TemplateLevelBase*>(LevelUtility::CurrentLevel())) level->SetBehaviourBase(this);
    Initialize();
}

void LevelBehaviourBase::OnDestroy() {
    // Comes first because the report ends in UnloadCurrentLevel's callback, which leaves no
    // current level.
    Dispose();
    if (auto* level = dynamic_cast<TemplateLevelBase*>(LevelUtility::CurrentLevel())) level->SetBehaviourBase(nullptr);
}

}  // namespace QuorvaneGames::GameUtilities::inline Behaviours
