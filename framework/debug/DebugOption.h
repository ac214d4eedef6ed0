#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Names.h"
#include "engine/core/Value.h"

namespace QuorvaneGames::Fenwark {

// T is bool, a number, an enumeration or std::string. Callers name it: `View<bool>(...)`.
template <class T>
using Getter = std::type_identity_t<Engine::Callback<T()>>;
template <class T>
using Setter = std::type_identity_t<Engine::Callback<void(T)>>;

/// One row of the debug panel: a button or a live value.
struct DebugOption {
    static DebugOption Button(std::string name, Engine::Action action, std::string category, int sortPriority = 0);

    /// Without a setter the value is read-only.
    template <class T>
    static DebugOption View(std::string name, Getter<T> getter, Setter<T> setter, std::string category,
                            int sortPriority = 0) {
        using Held = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
        DebugOption option{std::move(name), std::move(category), sortPriority};
        option.getter = [getter] { return Engine::Value(static_cast<Held>(getter())); };
        if (setter) option.setter = [setter](const Engine::Value& value) { setter(static_cast<T>(value.As<Held>())); };
        if constexpr (std::is_enum_v<T>) {
            option.enumerators = Engine::kEnumerators<T>;
            option.isEnumValue = &Engine::IsEnumValue<T>;
        }
        return option;
    }

    bool IsButton() const { return !getter; }
    /// The current value as the panel shows it.
    std::string ValueText() const;
    /// Flips a boolean, or moves a number or an enumeration one step up (1) or down (-1).
    void Step(int direction) const;
    /// Sets the value from what was typed. False, and no change, when that is not a value of its kind.
    bool SetFromText(std::string_view text) const;

    std::string name;
    std::string category;
    /// A category lists its options by ascending priority, and equal ones in the order they were added.
    int sortPriority = 0;
    Engine::Action action{};
    Engine::Callback<Engine::Value()> getter{};
    Engine::Callback<void(const Engine::Value&)> setter{};
    std::span<const Engine::Enumerator> enumerators{};
    /// Of an enumeration: whether a typed number stands for one of its values.
    bool (*isEnumValue)(std::int64_t) = nullptr;
};

/// Options that are added to the panel, and removed from it, as a whole.
class OptionContainer : public Engine::Object {
public:
    void AddOption(DebugOption option);
    /// Removes all but the first `count`.
    void KeepFirst(std::size_t count);

    const std::vector<DebugOption>& Options() const { return _options; }

private:
    std::vector<DebugOption> _options;
};

}  // namespace QuorvaneGames::Fenwark
