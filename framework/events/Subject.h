#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Utilities {

/// An observable value. Subscribers get `(init, value)`: `init` is true only for the call made when they subscribe.
template <class T>
class Subject {
public:
    using Listener = Engine::Callback<void(bool init, const T& value)>;
    using SubscriptionCallback = Listener;

    explicit Subject(T initialValue = {}) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    /// An equal value changes nothing and calls nobody.
    void SetValue(T value) {
        if (value == _value) return;
        _value = value;
        _changed.Raise(false, value);
    }
    void SetWithoutNotify(T newValue) { _value = std::move(newValue); }

    void Subscribe(const Listener& callback) {
        _changed.Subscribe(callback);
        callback(true, _value);
    }
    void Unsubscribe(const Listener& callback) { _changed.Unsubscribe(callback); }

    /// Subscribes for as long as the result is kept.
    [[nodiscard]] Engine::Subscription Connect(const Listener& callback) {
        Engine::Subscription subscription = _changed.Connect(callback);
        callback(true, _value);
        return subscription;
    }

private:
    Engine::Event<bool, const T&> _changed;
    T _value;
};

}  // namespace Utilities
