#include <gmock/gmock.h>

#include "app/Registration.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "tests/app/Fighter.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnholt::Commands::InitialLoadCommands;

struct Step : Component, ILoadCommand {
    void Execute() override {
        ran->push_back(order);
        runner->OnCommandComplete(*this);
    }
    int Order() const override { return order; }
    float Percentage() const override { return 1; }

    int order = 0;
    std::vector<int>* ran = nullptr;
    Ref<InitialLoadCommandExecuter> runner;
};

TEST(BootSteps, RunOnceEachWithTheHighestOrderFirst) {
    World world(&App::RegisterAboveEngine);
    EXPECT_EQ(InitialLoadCommandExecuter().PercentComplete(), 0.5F) << "no step is a step that is done";

    Slot<Scenes>().Load(Scenes::AtBuildIndex(1));
    const auto runner = Slot<Scenes>().FindFirst<InitialLoadCommandExecuter>();
    std::vector<int> ran;
    for (const int order : {-1, 9, 3}) {
        const auto step = runner->Owner().AddComponent<Step>();
        step->order = order;
        step->ran = &ran;
        step->runner = runner;
        runner->RegisterCommand(step);
        runner->RegisterCommand(step);
    }
    ASSERT_TRUE(world.RunUntil([] { return Slot<Scenes>().Active().Name().ends_with("Gameplay"); }));
    EXPECT_THAT(ran, testing::ElementsAre(9, 3, -1));
}

TEST(Application, BootsIntoALevelThatIsWonByTouch) {
    World world(&App::RegisterAboveEngine);
    Slot<Engine::Application>().Launch();
    Fighter fighter(world);
    ASSERT_TRUE(fighter.TapWhenOffered("OkButton"));
    EXPECT_TRUE(fighter.FightToTheEnd());
    EXPECT_THAT(world.Lines(LogKind::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
