/*
 * Checks how the outcome of a start reaches those who wait for it, for plain singletons, scene
 * behaviours, modules, SDK bridges and services. The fixtures store the callback passed to
 * OnInitialize, so a test calls Initialize first and report later, with the result it wants.
 * Waiters records which callbacks came and in what order, and the log shows how the framework
 * described the same start. Each world is made before the first Instance call that uses it.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "framework/modules/SDKBridge.h"
#include "framework/modules/Service.h"
#include "framework/start/SingletonBehaviour.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using Fenwark::ResultCallback;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = Fenwark::InitializationResult;
using enum Result;

/// Waits in all three ways, and notes who is called.
struct Waiters {
    // The callbacks hold this, so a Waiters must stay where it was built until the last report; a
    // copy would not receive the calls.
    explicit Waiters(Fenwark::StartResult& start) {
        start.WhenInitialized([this] { calls.emplace_back("initialized"); });
        start.WhenReady([this](Result result) { calls.push_back("ready " + EnumName(result)); });
        start.WhenFailedToInitialize([this] { calls.emplace_back("failed"); });
    }
    std::vector<std::string> calls;
};

// Puts the same stored callback on top of whichever framework base is given, so that one test can
// drive them all alike.
template <class Base>
struct Reporting : Base {
    void OnInitialize(ResultCallback setResult) override { report = setResult; }
    ResultCallback report;
};
struct Plain : Reporting<Fenwark::AsyncSingleton<Plain>> {};
struct InScene : Reporting<Fenwark::AsyncSingletonBehaviour<InScene>> {};
struct Bridge : Reporting<Fenwark::SDKBridge<Bridge>> {};
struct BackEnd : Reporting<Fenwark::Service<BackEnd, Probe, ProbeConfig, ProbeDebugger>> {
    void RegisterToModule() override {}
};

TEST(StartResult, TheFirstReportIsTheOneThatWaitersGet) {
    World world;
    Plain& plain = Plain::Instance();
    InScene& inScene = *InScene::Instance();
    const Waiters early(plain);
    const Waiters earlyInScene(inScene);
    plain.Initialize();
    inScene.Initialize();
    EXPECT_THAT(early.calls, IsEmpty());

    // Success comes first and failure second; the second report must not reach the waiters again.
    for (const Result result : {Initialized, FailedToInitialize}) {
        plain.report(result);
        inScene.report(result);
    }
    EXPECT_THAT(early.calls, ElementsAre("initialized", "ready Initialized"));
    EXPECT_EQ(earlyInScene.calls, early.calls);
    // This start is already settled, so the callbacks run while the temporary is being built.
    EXPECT_EQ(Waiters(plain).calls, early.calls);
    EXPECT_EQ(plain.State(), Initialized);
    // The behaviour's State follows the latest report although its waiters heard only the first,
    // while the plain singleton above keeps Initialized.
    EXPECT_EQ(inScene.State().Value(), FailedToInitialize);
}

TEST(SingletonBehaviour, IsFoundOrMadeOnceAndNeverDuringShutdown) {
    World world;
    const Ref<InScene> made = InScene::Instance();
    world.Launch();
    EXPECT_EQ(made->Owner().Name(), "[InScene]");
    made->Owner().Destroy();
    world.Step();
    // Once the instance has been destroyed, asking again gives null instead of making a second
    // one.
    EXPECT_FALSE(InScene::Instance());

    world.Restart();
    const Ref<InScene> placed = SceneObject::Create("Placed")->AddComponent<InScene>();
    // A component that is already in the scene is found and used, and no "[InScene]" object is
    // needed.
    EXPECT_EQ(InScene::Instance(), placed);

    world.Restart();
    SceneObject::Create("Placed")->AddComponent<InScene>();
    Slot<Application>().Quit();
    // Quitting is enough for a null, even though a placed component was never asked for.
    EXPECT_FALSE(InScene::Instance());
    EXPECT_THAT(world.Lines(LogKind::Warning), ElementsAre("InScene has already destroyed, returning null."));
}

TEST(Module, StartsOnceAndLogsHowItWent) {
    FrameworkWorld world;
    Probe::MakeConfig()->AutoInitialize = true;
    // The probe does not need the internet, so being offline must not hold up its start.
    world.SetOnline(false);
    world.Launch();
    Probe::Inject();
    Probe& probe = Probe::Instance();
    // The automatic start is still waiting for its report, so this call is refused with "Already
    // initializing!". The one after the reports gets "Already initialized!".
    probe.Initialize();
    world.Run(1.5);
    probe.report(Initialized);
    probe.report(FailedToInitialize);
    probe.Initialize();

    EXPECT_EQ(probe.starts, 1);
    EXPECT_TRUE(probe.Ready());
    EXPECT_THAT(Messages(world, LogKind::Error, "PROBE"), ElementsAre("Already initializing!", "Already initialized!"));
    EXPECT_THAT(Messages(world, LogKind::Info, "PROBE"),
                ElementsAre("Auto Initializing", "Initializing...",
                            "Initialization complete with result: Initialized. It took 1.5 seconds."));
}

TEST(Module, IsRefusedWithoutSettingsOrWhenDisabled) {
    // The first pass has no settings at all, the second has settings that are switched off.
    // Neither reaches OnInitialize, yet the waiters are told of the failure.
    for (const bool hasConfig : {false, true}) {
        FrameworkWorld world;
        if (hasConfig) Probe::MakeConfig()->Enabled = false;
        Probe::Inject();
        const Waiters waiters(Probe::Instance());
        Probe::Instance().Initialize();
        EXPECT_EQ(Probe::Instance().starts, 0);
        EXPECT_THAT(waiters.calls, ElementsAre("ready FailedToInitialize", "failed"));
        EXPECT_THAT(Messages(world, LogKind::Error, "PROBE"),
                    ElementsAre(hasConfig ? "Probe is not enabled!" : "Config is not found!"));
    }
}

TEST(Module, FailsOfflineAndStartsOnceMoreWhenTheConnectionReturns) {
    FrameworkWorld world;
    Probe::MakeConfig()->needsInternet = true;
    world.SetOnline(false);
    world.Launch();
    Probe& probe = Probe::Instance();
    const Waiters early(probe);
    probe.Initialize();
    Bridge::Instance().Initialize();
    world.Run(5);
    EXPECT_EQ(probe.starts, 0);

    world.SetOnline(true);
    ASSERT_TRUE(world.RunUntil([&] { return probe.starts == 1; }, 2.1));
    // Joins after the offline failure but during the late start, so it hears only the success.
    const Waiters between(probe);
    // This second is what the log reports: the late start is timed by itself, without the 5
    // seconds spent offline.
    world.Run(1);
    probe.report(Initialized);
    Bridge::Instance().report(Initialized);
    // Losing and regaining the connection after a success must not start the probe again.
    for (const bool online : {false, true}) {
        world.SetOnline(online);
        world.Run(3);
    }

    EXPECT_EQ(probe.starts, 1);
    // WhenReady fires once, with the failure; the later success reaches only WhenInitialized.
    EXPECT_THAT(early.calls, ElementsAre("ready FailedToInitialize", "failed", "initialized"));
    EXPECT_THAT(between.calls, ElementsAre("initialized", "ready Initialized"));
    EXPECT_EQ(Messages(world, LogKind::Info, "PROBE").back(),
              "LateInitialization complete with result: Initialized. It took 1 seconds.");
    EXPECT_THAT(Messages(world, LogKind::Info, "BRIDGE"),
                ElementsAre("Initialization complete with result: FailedToInitialize", "LateInitializing...",
                            "LateInitialization complete with result: Initialized"));
}

TEST(Service, ReplaysHeldCallsInOrderOnlyAfterASuccessfulStart) {
    for (const Result result : {Initialized, FailedToInitialize}) {
        FrameworkWorld world;
        BackEnd& service = BackEnd::Instance();
        std::string sent;
        service.WhenInitialized([&] { sent += 'a'; }, "SendA");
        service.Initialize();
        // Held like a, but it has no name, so only SendA is announced in the log.
        service.WhenInitialized([&] { sent += 'b'; });
        EXPECT_EQ(sent, "");
        EXPECT_THAT(Messages(world, LogKind::Warning, "BACKEND"),
                    ElementsAre("SendA will be invoked after successful initialization"));

        service.report(result);
        service.WhenInitialized([&] { sent += 'c'; }, "SendC");
        EXPECT_EQ(sent, result == Initialized ? "abc" : "");
        // Only the held, named call is logged when replayed: a gives a line, b has no name, and c
        // runs directly. After a failure nothing is sent.
        EXPECT_EQ(world.Count(LogKind::Info, "invoked after successful initialization"), result == Initialized ? 1 : 0);
        EXPECT_EQ(Messages(world, LogKind::Info, "BACKEND").back(),
                  "Status: " + EnumName(result) + ". It took 0 seconds.");
    }
}

}  // namespace
