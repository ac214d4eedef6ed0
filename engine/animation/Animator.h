#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/ParameterKind.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;
class AnimatorController;
class Playback;
class Rig;
template <class T>
class PhaseList;

/// Plays a controller's state machine on its object and those below it. See docs/animation.md.
///
/// Disabling it leaves the pose as it is and keeps its place; deactivating its object starts it afresh.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const Ref<AnimatorController>& Controller() const { return _controller; }
    /// Returns to the rest pose, and starts in the first state with default parameters, also for the same controller.
    void SetController(Ref<AnimatorController> controller);

    // Each throws `std::out_of_range` when the controller has no parameter of that name and kind. Without a controller
    // the setters do nothing and the getters give zero. None allocates.
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    /// For the `Check` of a component that sets this parameter: reports it if the controller lacks it.
    void CheckParameter(std::string_view name, ParameterKind kind, const Reader& reader) const;

    /// Empty without a controller.
    std::string_view StateName() const;

    // For previews: each disables the animator and shows one moment, without events.
    /// Throws `std::out_of_range`, listing the states, when there is none of that name.
    void PoseState(std::string_view state, float seconds);
    /// Throws `DataError` when the clip does not fit the object.
    void PoseClip(const Ref<AnimationClip>& clip, float seconds);

    /// Reports the tracks and events of a controller that do not fit this object: for the `Check` of whoever will hand
    /// it that controller.
    void CheckController(const AnimatorController& controller, const Reader& reader) const;

    /// Runs on real time, as a popup must that can show while game time stands still.
    bool unscaledTime = false;

private:
    friend class PhaseList<Animator>;

    void OnEnable() override;
    void OnDisable() override;
    void Check(const Reader& reader) override;

    void Advance();
    void RestoreRestPose();
    /// Null without a controller.
    Playback* Playing() const;
    void Set(std::string_view name, ParameterKind kind, double value);
    double Get(std::string_view name, ParameterKind kind) const;

    Ref<AnimatorController> _controller;
    /// Shared, because an event may swap the controller while its playback is still on the stack.
    mutable std::shared_ptr<Playback> _playback;
    std::shared_ptr<Rig> _preview;
    bool _listed = false;
};

}  // namespace Engine
