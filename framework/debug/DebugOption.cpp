/*
 * Implements the value side of debug rows: showing, stepping and parsing a live value through its
 * getter and setter. Numeric steps are turned into text and take the same path as typed input, so
 * both meet the same checks. Changes to a container's list of options are announced to the debug
 * panel.
 */
#include "framework/debug/DebugOption.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/debug/DebugPanel.h"

namespace QuorvaneGames::Fenwark {
namespace {

/// The nearest enumerator in that direction, going round.
std::int32_t NextEnumerator(std::span<const Engine::Enumerator> enumerators, std::int32_t from, int direction) {
    // Needs a non-empty list sorted by ascending value, as both searches are binary. With values
    // 0, 4 and 8, going up from 8 wraps to 0 and going down from 0 wraps to 8. A start that is no
    // enumerator also works: from 5, up gives 8 and down gives 4.
    if (direction > 0) {
        const auto next = std::ranges::upper_bound(enumerators, from, {}, &Engine::Enumerator::value);
        return next != enumerators.end() ? next->value : enumerators.front().value;
    }
    const auto next = std::ranges::lower_bound(enumerators, from, {}, &Engine::Enumerator::value);
    return next != enumerators.begin() ? std::prev(next)->value : enumerators.back().value;
}

/// The enumerator of that value or name, if any.
const Engine::Enumerator* Find(std::span<const Engine::Enumerator> enumerators, auto key, auto projection) {
    const auto found = std::ranges::find(enumerators, key, projection);
    return found != enumerators.end() ? &*found : nullptr;
}

/// The text as a value of the same kind as `like`; none when it is not one.
Engine::Value ParseLike(const Engine::Value& like, std::string_view text) {
    const auto parsed = [](const auto& value) { return value ? Engine::Value(*value) : Engine::Value(); };
    // The kind has to match because the setter made by View reads the value back as the type it
    // holds.
    switch (like.GetKind()) {
        using enum Engine::Value::Kind;
        case Bool: return parsed(Engine::Parse<bool>(text));
        case Int32: return parsed(Engine::Parse<std::int32_t>(text));
        case UInt32: return parsed(Engine::Parse<std::uint32_t>(text));
        case Int64: return parsed(Engine::Parse<std::int64_t>(text));
        case UInt64: return parsed(Engine::Parse<std::uint64_t>(text));
        case Float: return parsed(Engine::Parse<float>(text));
        case Double: return parsed(Engine::Parse<double>(text));
        // Any text is a valid text, the empty one included.
        case Text: return text;
        default: return {};
    }
}

}  // namespace

DebugOption DebugOption::Button(std::string name, Engine::Action action, std::string category, int sortPriority) {
    // The getter stays empty, which is how IsButton() recognizes a button.
    return {std::move(name), std::move(category), sortPriority, std::move(action)};
}

std::string DebugOption::ValueText() const {
    const Engine::Value value = getter();
    if (!enumerators.empty()) {
        // View holds enumerations as 32-bit integers, hence the conversion. A value without a name
        // falls through and is shown as its number.
        const auto* named = Find(enumerators, value.As<std::int32_t>(), &Engine::Enumerator::value);
        if (named) return std::string(named->name);
    }
    return Engine::FormatValue(value);
}

// Enumerations are handled before plain numbers, since they are held as integers too and adding 1
// could land in a gap between enumerators. For a plain unsigned 0, a step of -1 makes the text
// "-1", which does not parse as unsigned, so the value stays.
void DebugOption::Step(int direction) const {
    const Engine::Value value = getter();
    if (const bool* flag = value.If<bool>()) return setter(!*flag);
    if (!enumerators.empty()) return setter(NextEnumerator(enumerators, value.As<std::int32_t>(), direction));
    // Through text, so that a step out of the value's range is refused like a typed one.
    if (const auto number = value.ToNumber()) SetFromText(Engine::ToText(*number + direction));
}

// Names are tried before numbers. For UserResponse, "Yes" gives 1 and "2" gives 2, while "7"
// parses as an integer but is refused by `isEnumValue`. The getter is called to learn the kind, so
// this must not be used on a button.
bool DebugOption::SetFromText(std::string_view text) const {
    const auto* named = Find(enumerators, text, &Engine::Enumerator::name);
    const Engine::Value value = named ? Engine::Value(named->value) : ParseLike(getter(), text);
    if (!setter || value.IsNone()) return false;
    if (const auto* number = value.If<std::int32_t>(); number && isEnumValue && !isEnumValue(*number)) return false;
    setter(value);
    return true;
}

void OptionContainer::AddOption(DebugOption option) {
    _options.push_back(std::move(option));
    DebugPanel::Instance().MarkChanged();
}

void OptionContainer::KeepFirst(std::size_t count) {
    // The minimum keeps resize from growing the list: with 3 options and a count of 5, the 3 stay
    // and no empty ones are added.
    _options.resize(std::min(count, _options.size()));
    DebugPanel::Instance().MarkChanged();
}

}  // namespace QuorvaneGames::Fenwark
