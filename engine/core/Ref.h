#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Object.h"

namespace Engine {

/// Thrown when an empty `Ref`, or one whose target has been destroyed, is followed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference(const char* where, bool wasDestroyed);

/// A reference that owns nothing, tests false once its target is destroyed, and throws when followed after that.
/// T may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Handle()) {}
    /// For an interface that is not an `Object` itself: `owner` is the object that implements it.
    Ref(T* target, const Object& owner) : _target(target), _life(owner.Life()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    explicit operator bool() const { return static_cast<bool>(_life); }
    /// Null when empty or destroyed.
    T* Get() const { return _life ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life) ThrowMissingReference(__PRETTY_FUNCTION__, _life.IsBound());
        return _target;
    }
    Handle Life() const { return _life; }
    /// Starts loading what a test reads and the first `lines` cache lines of the target.
    void Prefetch(int lines = 1) const {
        _life.Prefetch();
        Engine::Prefetch(_target, lines);
    }

    /// Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, *dynamic_cast<const Object*>(_target)) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _life;
};

}  // namespace Engine
