/*
 * Holds a state machine as its file gives it, beside the links worked out from it at load.
 * Conditions, transitions and states refer to one another by position in a list or by pointer, so
 * the lists must stay as they are after loading. What changes during play, such as the current
 * state and the parameters' values, lives in `Playback`, which lets many animators use one
 * controller.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/ParameterKind.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {

class AnimationClip;

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    double initial = 0;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    bool Holds(double value) const;

    std::size_t parameter = 0;
    // With the operand's 0, the default test asks whether the parameter is set.
    Test test = Test::NotEqual;
    double operand = 0;
};

struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    /// Empty for any state.
    std::vector<std::string> from;
    std::string to;
    std::vector<std::string> when;
    // As a part of one pass, above 0 and up to 1. Without it, only the conditions decide.
    std::optional<float> exit;
    // In seconds; 0 shows the new state at once.
    float fade = 0;
    bool restart = false;

    // Worked out at load.
    std::size_t target = 0;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    Ref<AnimationClip> clip;
    // Multiplies the clip's own pace; without a clip it is the passes per second.
    float speed = 1;
    std::string speedParameter;
    bool randomStart = false;

    // Worked out at load.
    std::optional<std::size_t> speedIndex;
    /// Those that can leave it, by priority.
    std::vector<const AnimatorTransition*> transitions;
};

/// A state machine that any number of animators share. docs/animation.md describes its file.
class AnimatorController : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// With their names. An animator starts in the first.
    const std::vector<std::pair<std::string, AnimatorState>>& States() const { return _states; }
    std::optional<std::size_t> FindParameter(std::string_view name, std::optional<ParameterKind> kind = {}) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    void OnLoad(const Reader& reader) override;
    void Check(const Reader& reader) override;

    void CollectParameters(const Reader& reader);
    void LinkStates(const Reader& reader);
    void Link(AnimatorTransition& transition, const Reader& reader);
    std::optional<std::size_t> RequireState(std::string_view name, const Reader& reader) const;
    AnimatorCondition ReadCondition(const std::string& text, const Reader& reader) const;

    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
    std::vector<std::string> _ints;
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, AnimatorState>> _states;
    std::vector<std::pair<std::string, Ref<AnimationClip>>> _clips;
    std::vector<AnimatorTransition> _transitions;
    // In the order bools, triggers, ints, floats; conditions and `speedIndex` hold positions in
    // it.
    std::vector<AnimatorParameter> _parameters;
};

}  // namespace Engine
