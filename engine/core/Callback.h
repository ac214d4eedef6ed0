#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

template <class Signature>
class Callback;

/// A target and a function, comparable by that identity.
///
///     Action a = {this, &Door::Open};         // equal to every other {this, &Door::Open}; allocates nothing
///     Action b = {this, [this] { Open(); }};  // equal only to its own copies
///     Action c = [] { ... };                  // no target: always callable
///
/// Calling an empty one, or one whose target is a destroyed `Object`, does nothing and gives the default result.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Target* target, Method method) : _target(const_cast<std::remove_const_t<Target>*>(target)) {
        if constexpr (std::is_base_of_v<Object, Target>) _life = target->Life();
        Store(method);
        _invoke = [](const Callback& self, Args... args) -> R {
            return static_cast<R>(
                (static_cast<Target*>(self._target)->*self.Load<Method>())(std::forward<Args>(args)...));
        };
    }

    template <class Function>
        requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<R, Function&, Args...>)
    Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            Store(function);
            _invoke = [](const Callback& self, Args... args) -> R {
                return static_cast<R>(self.Load<Function>()(std::forward<Args>(args)...));
            };
        } else {
            _closure = std::shared_ptr<void>(new Function(std::move(function)), &Delete<Function>);
            _invoke = [](const Callback& self, Args... args) -> R {
                // The call may well overwrite the callback that it came through.
                const std::shared_ptr<void> closure = self._closure;
                return static_cast<R>((*static_cast<Function*>(closure.get()))(std::forward<Args>(args)...));
            };
        }
    }

    /// A function that is no longer called once `owner` is destroyed.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_r_v<R, Function&, Args...>)
    Callback(const Object* owner, Function function) : Callback(std::move(function)) {
        _life = owner->Life();
    }

    /// False when empty or when the target is gone.
    explicit operator bool() const { return _invoke && (!_life.IsBound() || _life); }

    R operator()(Args... args) const { return *this ? _invoke(*this, std::forward<Args>(args)...) : R(); }

    bool operator==(const Callback& other) const {
        return _target == other._target && _function == other._function && _closure == other._closure &&
               _life == other._life;
    }

private:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_function));
        std::memcpy(_function.data(), &pointer, sizeof(pointer));
    }
    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _function.data(), sizeof(pointer));
        return pointer;
    }
    template <class Function>
    static void Delete(void* function) {
        delete static_cast<Function*>(function);
    }

    R (*_invoke)(const Callback&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _function{};
    std::shared_ptr<void> _closure;
    Handle _life;
};

using Action = Callback<void()>;

}  // namespace Engine
