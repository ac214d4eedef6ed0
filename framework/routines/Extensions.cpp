/*
 * Provides scale and fade animations as routines, and starts or stops routines through a shared
 * manager. The four public animations only choose a target of 0 or 1; two helpers read the current
 * value and hand a setter to one generic frame loop.
 */
#include "framework/routines/Extensions.h"

#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "framework/runtime/RoutineManager.h"

namespace Routines::Extensions {
namespace {

// With a duration of 0.5 and frames of 0.2 seconds, the setter gets progress 0, 0.4 and 0.8; the
// next value, 1.2, ends the loop and the exact target is set.
template <class T>
Engine::Routine Animate(T from, T to, float duration, Engine::Callback<void(const T&)> set) {
    float elapsed = 0;
    // A duration of 0 ends the loop as infinity or as not-a-number.
    for (float progress = 0; progress < 1;) {
        set(Engine::Lerp(from, to, progress));
        elapsed += Engine::Time::Delta();
        progress = elapsed / duration;
        // The wait follows the update of the progress, so the final value appears one frame after
        // the last interpolated one.
        co_await Engine::NextFrame();
    }
    set(to);
}

Engine::Routine ScaleTo(Engine::Ref<Engine::SceneObject> object, float scale, float duration) {
    // The lambda captures the reference by value, because it is used in later frames.
    Engine::Routine animation =
        Animate<Engine::Vec3>(object->LocalScale(), Engine::Vec3(scale), duration,
                              [object](const Engine::Vec3& value) { object->SetLocalScale(value); });
    co_await animation;
}

Engine::Routine FadeTo(Engine::Ref<Engine::Image> image, float alpha, float duration) {
    // The target is the current colour with another alpha, so red, green and blue stay as they
    // were at the start.
    Engine::Routine animation = Animate<Engine::Color>(image->GetColor(), image->GetColor().WithAlpha(alpha), duration,
                                                       [image](const Engine::Color& value) { image->SetColor(value); });
    co_await animation;
}

}  // namespace

Engine::RoutineHandle Start(Engine::Routine routine) {
    return QuorvaneGames::Fenwark::RoutineManager::Instance()->StartRoutine(std::move(routine));
}

void Stop(const Engine::RoutineHandle& handle) {
    handle.Stop();
}

Engine::Routine ScaleIn(Engine::Ref<Engine::SceneObject> transform, float duration) {
    return ScaleTo(transform, 1, duration);
}

Engine::Routine ScaleOut(Engine::Ref<Engine::SceneObject> transform, float duration) {
    return ScaleTo(transform, 0, duration);
}

Engine::Routine FadeIn(Engine::Ref<Engine::Image> image, float duration) {
    return FadeTo(image, 1, duration);
}

Engine::Routine FadeOut(Engine::Ref<Engine::Image> image, float duration) {
    return FadeTo(image, 0, duration);
}

}  // namespace Routines::Extensions
