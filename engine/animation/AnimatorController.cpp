/*
 * Turns the fields read from a controller's file into a linked state machine, then answers lookups
 * by name. Loading first merges the four kinds of parameter into one list, then resolves each
 * transition's state names and condition texts to indices, and last hands the states their clips,
 * speed parameters and outgoing transitions. That order matters, because conditions refer to
 * parameters by index and states point into the finished transition list.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Test = AnimatorCondition::Test;

// Gives nothing for any other text, "<=" and ">=" included, which `ReadCondition` then reports.
std::optional<Test> TestOf(std::string_view sign) {
    if (sign == "==") return Test::Equal;
    if (sign == "!=") return Test::NotEqual;
    if (sign == "<") return Test::Less;
    if (sign == ">") return Test::Greater;
    return {};
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// Compares exactly, without a tolerance. Bools and triggers take part as numbers, so "not equal to
// 0" means set.
bool AnimatorCondition::Holds(double value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("from", &AnimatorTransition::from);
    fields.Add("to", &AnimatorTransition::to).Required();
    fields.Add("when", &AnimatorTransition::when);
    fields.Add("exit", &AnimatorTransition::exit);
    fields.Add("fade", &AnimatorTransition::fade);
    fields.Add("restart", &AnimatorTransition::restart);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("speedParameter", &AnimatorState::speedParameter);
    fields.Add("randomStart", &AnimatorState::randomStart);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("bools", &AnimatorController::_bools);
    fields.Add("triggers", &AnimatorController::_triggers);
    fields.Add("ints", &AnimatorController::_ints);
    fields.Add("floats", &AnimatorController::_floats);
    fields.Add("states", &AnimatorController::_states).Required();
    fields.Add("clips", &AnimatorController::_clips);
    fields.Add("transitions", &AnimatorController::_transitions);
}

// With a kind, a parameter of the right name but another kind counts as missing. The index is also
// the place of its value in a `Playback`.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name,
                                                             std::optional<ParameterKind> kind) const {
    const auto found = std::ranges::find(_parameters, name, &AnimatorParameter::name);
    if (found == _parameters.end() || (kind && found->kind != *kind)) return {};
    return found - _parameters.begin();
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find_if(_states, [&](const auto& state) { return state.first == name; });
    if (found == _states.end()) return {};
    return found - _states.begin();
}

void AnimatorController::OnLoad(const Reader& reader) {
    if (_states.empty()) reader.At("states").Fail("needs at least one state");
    CollectParameters(reader);
    const Reader transitions = reader.At("transitions");
    for (std::size_t index = 0; index < _transitions.size(); ++index) Link(_transitions[index], transitions.At(index));
    // Comes last, as it stores pointers into `_transitions`, which must not be resized from here
    // on.
    LinkStates(reader);
}

void AnimatorController::Check(const Reader& reader) {
    for (const auto& [name, state] : _states) {
        if (!state.clip || state.clip->Events().empty()) continue;
        const AnimationEvent& last = state.clip->Events().back();
        for (const AnimatorTransition* transition : state.transitions) {
            // With the last event at 0.8, an unconditional exit at 0.5 is reported. An exit at 0.8
            // is not, since `Playback` fires the events of a stop before it tries the transitions
            // there. A transition with conditions may stay closed, so it proves nothing.
            if (!transition->conditions.empty() || !transition->exit || *transition->exit >= last.at) continue;
            reader.Fail(fmt::format(R"(the state "{}" is always left before its event "{}")", name, last.call));
        }
    }
}

void AnimatorController::CollectParameters(const Reader& reader) {
    // The kinds share one set of names: a float may not repeat the name of a bool. Only floats
    // bring their own start value; the others start at 0.
    const auto add = [&](const std::string& name, ParameterKind kind, double initial = 0) {
        if (FindParameter(name)) reader.Fail(fmt::format(R"(the parameter "{}" is declared twice)", name));
        _parameters.push_back({name, kind, initial});
    };
    for (const std::string& name : _bools) add(name, ParameterKind::Bool);
    for (const std::string& name : _triggers) add(name, ParameterKind::Trigger);
    for (const std::string& name : _ints) add(name, ParameterKind::Int);
    for (const auto& [name, initial] : _floats) add(name, ParameterKind::Float, initial);
}

void AnimatorController::LinkStates(const Reader& reader) {
    for (const auto& [name, clip] : _clips) {
        // An entry here replaces a clip given in the state itself.
        if (const auto index = RequireState(name, reader.At("clips"))) _states[*index].second.clip = clip;
    }
    const Reader states = reader.At("states");
    for (auto& [name, state] : _states) {
        if (!state.speedParameter.empty()) {
            state.speedIndex = FindParameter(state.speedParameter, ParameterKind::Float);
            if (!state.speedIndex) states.At(name).Expected("the name of a float parameter", state.speedParameter);
        }
        // Keeps the order of the list, which becomes the priority. A transition without `from`
        // goes to every state, its own target included.
        for (const AnimatorTransition& transition : _transitions) {
            if (transition.from.empty() || Lists(transition.from, name)) state.transitions.push_back(&transition);
        }
    }
}

void AnimatorController::Link(AnimatorTransition& transition, const Reader& reader) {
    for (const std::string& name : transition.from) RequireState(name, reader.At("from"));
    transition.target = RequireState(transition.to, reader.At("to")).value_or(0);
    for (const std::string& text : transition.when) {
        transition.conditions.push_back(ReadCondition(text, reader.At("when")));
    }
    // An exit at 0 could not be reached as a stop, since `NextStop` looks only beyond the current
    // progress.
    if (transition.exit && (*transition.exit <= 0 || *transition.exit > 1)) {
        reader.At("exit").Expected("a fraction above 0, up to 1", *transition.exit);
    }
}

std::optional<std::size_t> AnimatorController::RequireState(std::string_view name, const Reader& reader) const {
    const auto index = FindState(name);
    if (!index) reader.Fail(fmt::format(R"(there is no state "{}")", name));
    return index;
}

// Reads three forms. "Grounded" keeps the default test, not equal to 0; "!Grounded" becomes equal
// to 0; "Speed > 0.5" gives its own test and operand. The "!" counts only without a sign: "!Speed
// > 0.5" looks for a parameter named "!Speed".
AnimatorCondition AnimatorController::ReadCondition(const std::string& text, const Reader& reader) const {
    std::istringstream words(text);
    words.imbue(std::locale::classic());
    std::string name;
    std::string sign;
    words >> name >> sign;

    AnimatorCondition condition;
    if (!sign.empty()) {
        const auto test = TestOf(sign);
        // Single precision, like the float defaults, so that 0.1 here equals a default of 0.1F.
        float operand = 0;
        // `eof` demands that the number ends the text, so "Gait == 2 3" is reported, as is a blank
        // after the 2.
        if (!test || !(words >> operand) || !words.eof()) reader.Expected(R"(a test such as "Gait == 2")", text);
        condition.test = test.value_or(Test::Equal);
        condition.operand = operand;
    } else if (name.starts_with('!')) {
        name.erase(0, 1);
        condition.test = Test::Equal;
    }
    const auto index = FindParameter(name);
    if (!index) reader.Fail(fmt::format(R"(there is no parameter "{}")", name));
    condition.parameter = index.value_or(0);
    return condition;
}

}  // namespace Engine
