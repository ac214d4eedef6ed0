/*
 * Spawns templates and loads scenes from JSON defined in memory, then checks references,
 * overrides, error messages and the order in which scenes replace each other. Spawning reports a
 * mistake by throwing, while an asynchronous load marks its result as failed and logs the
 * exception. Object counts and the probe log show what a load created, kept or removed.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/scene/Probe.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Lamp and Bulb exercise references in both directions: the lamp's partner names its child, and
// the bulb's call climbs to its parent through ".." and sets the number there to 7.
struct LoadingTest : ProbeTest {
    LoadingTest() {
        world.Define("test/Lamp", R"({"components": {"Probe": {"partner": "Bulb", "number": 1}}, "children": [
            {"name": "Bulb", "position": [0, 1, 0], "components": {"Probe": {"call": {"call": "..:SetNumber", "with": 7}}}}]})");
        world.Define("test/Next", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    }
};

TEST_F(LoadingTest, EachPlacedTemplateKeepsItsOwnReferencesAndTakesItsOverrides) {
    // Overrides are resolved from the place that writes them: "Lamp/Bulb" is a path within the
    // street and leads to the first lamp's bulb, not to one inside the second lamp. "under"
    // likewise hangs Moth on a child that comes from the template.
    const auto street = world.Spawn(R"({"children": [
        {"template": "test/Lamp", "position": [3, 0, 0]},
        {"template": "test/Lamp", "name": "Second", "set": {"Probe.number": 2, "Bulb:Probe": {"partner": "Lamp/Bulb"}},
         "children": [{"name": "Moth", "under": "Bulb"}]}]})");
    const auto first = street->Find("Lamp")->GetComponent<Probe>();
    const auto second = street->Find("Second")->GetComponent<Probe>();

    EXPECT_EQ(first->partner->Owner().Position(), Vec3(3, 1, 0));
    EXPECT_EQ(second->partner->partner, first->partner);
    EXPECT_EQ(street->Find("Moth")->Parent(), &second->partner->Owner());
    // Only the first lamp changes to 7; the second keeps the 2 from its override, since each
    // copy's call is bound to its own parent.
    first->partner->call();
    EXPECT_EQ(first->number, 7);
    EXPECT_EQ(second->number, 2);
}

TEST_F(LoadingTest, AMistakeNamesItsPlaceAndLeavesNothingBehind) {
    world.Define("test/Loop", R"({"children": [{"template": "test/Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{}, {"components": {"Prob": {}}}]})", "children[1].components.Prob: Prob is not a component"},
        {R"({"postion": [0, 0, 0]})", "postion: unknown member"},
        {R"({"tag": "Playr"})", "tag: expected one of the project's tags"},
        {R"({"components": {"Probe": {"partner": "X"}}})", "Probe.partner: there is no object at \"X\""},
        {R"({"components": {"Probe": {"partner": "X"}}, "children": [{"name": "X"}, {"name": "X"}]})", "more than one"},
        {R"({"components": {"Probe": {"partner": "X"}}, "children": [{"name": "X"}]})", "\"X\" has no Probe"},
        {R"({"components": {"Probe": {"call": "Probe.Nope"}}})", "has no method Probe.Nope"},
        {R"({"components": {"Probe": {"call": "SetNumber"}}})", "expected a whole number"},
        {R"({"template": "test/Lamp", "set": {"Bulb:Probe.nmber": 1}})", "set.Bulb:Probe.nmber: unknown field"},
        {R"({"template": "test/Loop"})", "placed within itself"},
    };
    for (const auto& [json, message] : cases) {
        const char* text = json;
        EXPECT_THAT([&] { world.Spawn(text); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Even mistakes found after some objects were read, such as the one in children[1], leave no
    // object and trigger no Create.
    EXPECT_EQ(Slot<Scenes>().ObjectCount(), 0U);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(LoadingTest, AHeldLoadWaitsAtTheThresholdAndThenReplacesAllThatIsNotKept) {
    // Both hooks have to be registered before Launch. The first runs ahead of the scene, and the
    // second only after the scene's objects were created and enabled, which is why Hook comes last
    // in the log.
    Slot<Registry>().BeforeFirstScene([] { SceneObject::Create("Kept")->KeepAcrossLoads(); });
    Slot<Registry>().AfterFirstScene([] { Slot<ProbeLog>().calls.emplace_back("Hook"); });
    world.Launch(R"([{"name": "Old", "components": {"Probe": {}}}])");
    EXPECT_EQ(TakeCalls(), "Old.Create Old.Enable Hook");

    const auto load = Slot<Scenes>().LoadAsync(LoadAsset<SceneAsset>("test/Next"));
    load->allowActivation = false;
    world.Run(1);
    // While activation is held back, progress stops at 0.9 and the old scene keeps running; the
    // next frame after the release makes the swap.
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    TakeCalls();
    load->allowActivation = true;
    world.Step();

    EXPECT_THAT(TakeCalls(), testing::StartsWith("Old.Disable Old.Destroy New.Create New.Enable New.Start"));
    EXPECT_EQ(load->done.Get(), &Slot<Scenes>().Active());
    // Kept and New remain.
    EXPECT_EQ(Slot<Scenes>().ObjectCount(), 2U);
}

TEST_F(LoadingTest, AnAdditiveSceneComesAndGoesAndABrokenOneLeavesTheOthersAlone) {
    world.Define("test/Broken", R"({"objects": [{"template": "test/Missing"}]})");
    world.Launch(R"([{"name": "Old"}])");
    auto& scenes = Slot<Scenes>();
    // This load would replace the open scene, yet its failure leaves Old in place. Old and the
    // added New then make two objects.
    const auto broken = scenes.LoadAsync(LoadAsset<SceneAsset>("test/Broken"));
    const auto added = scenes.LoadAsync(LoadAsset<SceneAsset>("test/Next"), LoadMode::Additive);
    world.Run(1);
    EXPECT_TRUE(broken->done.HasFailed());
    EXPECT_THAT(world.TakeLines(LogKind::Exception), testing::ElementsAre(HasSubstr("test/Missing.json")));
    EXPECT_EQ(scenes.ObjectCount(), 2U);

    const Pending<> unloaded = scenes.UnloadAsync(added->done.Get());
    world.Step();
    EXPECT_TRUE(unloaded.IsDone());
    EXPECT_EQ(scenes.ActiveRoots().at(0)->Name(), "Old");
    EXPECT_EQ(scenes.ObjectCount(), 1U);
}

}  // namespace
}  // namespace Engine
