/*
 * Gives scene tests a component that records its own callbacks, and a fixture that registers it.
 * Probes write to one shared log, so the order between objects can be compared as a single string.
 * TakeCalls empties that log as it reads it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Registry.h"
#include "engine/scene/MethodCall.h"
#include "tests/support/World.h"

namespace Engine {

/// What all probes share: the callbacks they got, as "Name.Callback", and an event to listen to.
struct ProbeLog {
    std::vector<std::string> calls;
    Event<> ping;
};

/// Writes down each of its callbacks.
struct Probe : Component {
    static void Describe(Fields<Probe>& fields) {
        fields.Add("number", &Probe::number);
        fields.Add("partner", &Probe::partner);
        fields.Add("call", &Probe::call);
        fields.Method("SetNumber", &Probe::SetNumber);
    }

    void SetNumber(int value) { number = value; }
    void Note(const std::string& callback) {
        // The entry is written before the hook runs, so a callback is logged even if its hook
        // throws.
        Slot<ProbeLog>().calls.push_back(Owner().Name() + "." + callback);
        onCallback(callback);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override {
        // Listening starts anew on each enable and lasts only until the probe is disabled, so a
        // probe switched off and on again hears one ping once.
        Listen(Slot<ProbeLog>().ping, [this] { Note("Ping"); });
        Note("Enable");
    }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnQuit() override { Note("Quit"); }

    int number = 0;
    Ref<Probe> partner;
    MethodCall call;
    // Note calls this on probes that had no hook set too, so an empty Callback must accept the
    // call.
    Callback<void(const std::string&)> onCallback;
};

struct ProbeTest : testing::Test {
    /// The callbacks since the last call, separated by blanks.
    static std::string TakeCalls() {
        std::string joined;
        // The exchange leaves an empty log behind, and the list it returns lives until the loop
        // ends.
        for (const std::string& call : std::exchange(Slot<ProbeLog>().calls, {}))
            joined += (joined.empty() ? "" : " ") + call;
        return joined;
    }

    Testing::World world{[](Registry& registry) {
        Slot<ProbeLog>();
        registry.Add<Probe>("Probe");
    }};
};

}  // namespace Engine
