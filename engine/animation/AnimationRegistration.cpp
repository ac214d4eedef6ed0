/*
 * Adds the animation clip, the controller and the components that move figures to the registry
 * under their type names. RegisterEngine calls it; AnimatedField also finds components by these
 * names, so they must match the data.
 */
#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BodySolver.h"
#include "engine/animation/HitReaction.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/assets/Registry.h"

namespace Engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip>("AnimationClip");
    registry.Add<Animator>("Animator");
    registry.Add<AnimatorController>("AnimatorController");
    registry.Add<BodySolver>("BodySolver");
    registry.Add<HitReaction>("HitReaction");
    registry.Add<TweenAnimation>("TweenAnimation");
}

}  // namespace Engine
