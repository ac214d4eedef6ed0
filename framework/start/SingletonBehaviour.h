#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Scenes.h"
#include "framework/start/StartResult.h"

namespace QuorvaneGames::Fenwark {

/// One scene component per type. A class that overrides `OnQuit` or `OnDestroy` ends by calling this one's.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    /// The first read finds an active T in the loaded scenes, or makes one that survives scene loads; during shutdown
    /// it gives none. Every later read, from any thread, gives the same answer.
    static Engine::Ref<T> Instance() {
        Holder& holder = Engine::Slot<Holder>();
        const std::scoped_lock lock(holder.mutex);
        if (!std::exchange(holder.lookedUp, true)) LookUp(holder);
        return holder.instance;
    }

protected:
    void OnQuit() override { Engine::Slot<Holder>().shuttingDown = true; }
    void OnDestroy() override { Engine::Slot<Holder>().shuttingDown = true; }

private:
    struct Holder {
        /// Recursive, because a component may ask for its own instance while it is being created.
        std::recursive_mutex mutex;
        Engine::Ref<T> instance;
        bool lookedUp = false;
        bool shuttingDown = false;
    };

    static void LookUp(Holder& holder) {
        const std::string name = Engine::TypeName<T>();
        if (holder.shuttingDown) return Engine::LogWarning(name + " has already destroyed, returning null.");
        holder.instance = Engine::Slot<Engine::Scenes>().FindFirst<T>();
        if (holder.instance) return;
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("[" + name + "]");
        object->KeepAcrossLoads();
        object->AddComponent<T>([&holder](T& component) { holder.instance = &component; });
    }
};

/// A scene singleton with a start result, and no guard around its start.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public StartResult {
public:
    /// Any result has been reported.
    bool IsReady() const { return HasReported(); }

    /// Every call runs the start again. A report after the first changes `State` but calls no waiter.
    void Initialize() { OnInitialize({this, &AsyncSingletonBehaviour::Report}); }

protected:
    /// The start itself. It ends by calling `setResult`, now or later.
    virtual void OnInitialize(ResultCallback setResult) = 0;

private:
    void Report(InitializationResult result) {
        if (HasReported()) return State().SetValue(result);
        SetState(result);
    }
};

}  // namespace QuorvaneGames::Fenwark
