#include "framework/debug/DebugOption.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/debug/DebugPanel.h"

namespace QuorvaneGames::Fenwark {
namespace {

/// The nearest value in that direction that has a name, going round.
std::int32_t NextEnumerator(std::span<const std::string_view> names, std::int32_t from, int direction) {
    const auto count = static_cast<std::int32_t>(names.size());
    std::int32_t next = std::clamp(from, 0, count - 1);
    for (std::int32_t tried = 0; tried < count; ++tried) {
        next = (next + direction + count) % count;
        if (!names[static_cast<std::size_t>(next)].empty()) return next;
    }
    return from;
}

/// The text as a value of the same kind as `like`; none when it is not one.
Engine::Value ParseLike(const Engine::Value& like, std::string_view text) {
    const auto parsed = [](const auto& value) { return value ? Engine::Value(*value) : Engine::Value(); };
    switch (like.GetKind()) {
        using enum Engine::Value::Kind;
        case Bool: return parsed(Engine::Parse<bool>(text));
        case Int32: return parsed(Engine::Parse<std::int32_t>(text));
        case UInt32: return parsed(Engine::Parse<std::uint32_t>(text));
        case Int64: return parsed(Engine::Parse<std::int64_t>(text));
        case UInt64: return parsed(Engine::Parse<std::uint64_t>(text));
        case Float: return parsed(Engine::Parse<float>(text));
        case Double: return parsed(Engine::Parse<double>(text));
        case Text: return text;
        default: return {};
    }
}

}  // namespace

DebugOption DebugOption::Button(std::string name, Engine::Action action, std::string category, int sortPriority) {
    return {std::move(name), std::move(category), sortPriority, std::move(action)};
}

std::string DebugOption::ValueText() const {
    const Engine::Value value = getter();
    if (!enumNames.empty()) {
        const auto index = static_cast<std::size_t>(value.As<std::int32_t>());
        if (index < enumNames.size() && !enumNames[index].empty()) return std::string(enumNames[index]);
    }
    return Engine::FormatValue(value);
}

void DebugOption::Step(int direction) const {
    const Engine::Value value = getter();
    if (const bool* flag = value.If<bool>()) return setter(!*flag);
    if (!enumNames.empty()) return setter(NextEnumerator(enumNames, value.As<std::int32_t>(), direction));
    // Through text, so that a step out of the value's range is refused like a typed one.
    if (const auto number = value.ToNumber()) SetFromText(Engine::ToText(*number + direction));
}

bool DebugOption::SetFromText(std::string_view text) const {
    const auto named = std::ranges::find(enumNames, text);
    const bool isName = !text.empty() && named != enumNames.end();
    const Engine::Value value =
        isName ? static_cast<std::int32_t>(named - enumNames.begin()) : ParseLike(getter(), text);
    if (!setter || value.IsNone()) return false;
    setter(value);
    return true;
}

void OptionContainer::AddOption(DebugOption option) {
    _options.push_back(std::move(option));
    DebugPanel::Instance().MarkChanged();
}

void OptionContainer::KeepFirst(std::size_t count) {
    _options.resize(std::min(count, _options.size()));
    DebugPanel::Instance().MarkChanged();
}

}  // namespace QuorvaneGames::Fenwark
