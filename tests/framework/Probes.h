/*
 * Supplies a module, its settings and its debugger for tests that drive a start by hand, and a
 * filter that picks one logger's entries from the world's log. A test makes the settings, asks for
 * the module and calls the stored callback when the start should end.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/debug/ModuleDebugger.h"
#include "framework/modules/Module.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

namespace Fenwark = QuorvaneGames::Fenwark;

struct ProbeConfig : Fenwark::ModuleConfig {
    ProbeConfig() { LogFlags = Fenwark::LogFlags::All; }
    bool InternetRequired() const override { return needsInternet; }

    bool needsInternet = false;
};

struct ProbeDebugger;

/// A module whose start ends when the test says so.
struct Probe : Fenwark::Module<Probe, ProbeConfig, ProbeDebugger> {
    static Engine::Ref<ProbeConfig> MakeConfig() {
        // Without this asset a start is refused with "Config is not found!".
        return Engine::Slot<Engine::AssetLibrary>().Make<ProbeConfig>("Config/ProbeConfig");
    }
    static void Inject() { InjectModule(Fenwark::RemoteKeys::None); }

    void OnInitialize(Fenwark::ResultCallback setResult) override {
        ++starts;
        // Kept rather than called, so the module stays in its initializing state until a test
        // calls report.
        report = setResult;
    }

    int starts = 0;
    Fenwark::ResultCallback report;
};

struct ProbeDebugger : Fenwark::ModuleDebugger<ProbeDebugger, Probe, ProbeConfig> {
    void InitializeOptionalParameters() override {
        AddOptionalButton("Own " + std::to_string(++builds), [] {});
    }

    int builds = 0;
};

/// The first lines of one logger's entries in a log, without their prefix.
inline std::vector<std::string> Messages(const World& world, Engine::LogKind kind, const std::string& prefix) {
    std::vector<std::string> messages;
    for (const std::string& line : world.Lines(kind)) {
        const std::string tag = "[" + prefix + "] ";
        // For "[PROBE] Ready\n" the tag is 8 long and the newline is at 13, so 5 characters are
        // kept. With no newline, the count is so large that substr takes the rest.
        if (line.starts_with(tag)) messages.push_back(line.substr(tag.size(), line.rfind('\n') - tag.size()));
    }
    return messages;
}

}  // namespace Testing
