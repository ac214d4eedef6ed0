#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

class Reader;
class SceneObject;

/// Behaviour on a scene object. An exception that escapes a callback goes to the exception log and the frame goes on.
/// In data, every component also takes `"enabled": false`.
class Component : public Object {
public:
    /// Not yet available in the constructor.
    SceneObject& Owner() const { return *_owner; }

    /// The first component of that class or interface on the same object; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;

    /// Its own switch, whatever its object's state.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its `OnEnable` and its `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    /// It, or its object, will be destroyed at the end of this frame.
    bool IsDoomed() const { return _doomed; }

    /// Runs the first step now. The routine ends when the object is deactivated or this component is destroyed.
    RoutineHandle StartRoutine(Routine routine) const { return Engine::StartRoutine(std::move(routine), this); }
    void StopAllRoutines() const;

    Handle Activity() const override;

protected:
    /// Its scene or template is whole and in place, and none of its components has been created yet.
    /// Also runs on inactive objects.
    virtual void OnBuilt() {}
    /// Once, when its object is first active, even if the component is disabled. `OnEnable` follows directly.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the whole tree that is being destroyed still hold.
    virtual void OnDestroy() {}

    // These three reach every component that is active and enabled.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Only the asset check runs this, on a scene or template that is built but in which nothing has been created.
    virtual void Check(const Reader&) {}

    /// Subscribes a method or a lambda until this component is next disabled. Call it from `OnEnable`.
    /// The source is an event, or anything else with a `Listener` type and a `Connect`, or a reference to such a thing.
    template <class Source, class Function>
    void Listen(Source& source, Function function) {
        if constexpr (requires { source.Get(); }) {
            Listen(*source, std::move(function));
        } else {
            _subscriptions.push_back(source.Connect(Bind<typename Source::Listener>(std::move(function))));
        }
    }
    template <class Source, class Function>
    void Listen(Ref<Source>&& source, Function function) {
        Listen(*source, std::move(function));
    }

private:
    friend class Scenes;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class UpdateList;

    enum class Tick : std::uint8_t { PhysicsStep, Update, LateUpdate };

    // Overriding one of these is what asks for it: the default takes the component off that list.
    virtual void OnPhysicsStep() { Decline(Tick::PhysicsStep); }
    virtual void OnUpdate() { Decline(Tick::Update); }
    virtual void OnLateUpdate() { Decline(Tick::LateUpdate); }

    template <class Listener, class Method, class Class>
    Listener Bind(Method Class::*method) {
        return Listener(static_cast<Class*>(this), method);
    }
    template <class Listener, class Function>
    Listener Bind(Function function) {
        return Listener(this, std::move(function));
    }

    static constexpr std::uint8_t Bit(Tick tick) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(tick));
    }
    void Decline(Tick tick) { _declinedTicks |= Bit(tick); }
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` its state now calls for.
    void Synchronize();

    SceneObject* _owner = nullptr;
    std::vector<Subscription> _subscriptions;
    bool _enabled = true;
    bool _built = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _destroyed = false;
    std::uint8_t _declinedTicks = 0;
    std::uint8_t _listedTicks = 0;
};

}  // namespace Engine

// A component is of no use without its object, whose templates in turn need the class above.
#include "engine/scene/SceneObject.h"  // IWYU pragma: export
