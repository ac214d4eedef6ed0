#include <gmock/gmock.h>

#include "app/Registration.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "game/level/Tags.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "game/level/loop/GameManager.h"
#include "game/level/zombies/Zombie.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnholt::Commands::InitialLoadCommands;

constexpr Vec2 kScreenCentre{270, 480};

/// Waits until a finger can reach the button, and taps it.
bool TapWhenOffered(World& world, std::string_view name) {
    return world.RunUntil([&] {
        for (const auto& button : Slot<Scenes>().FindAll<Button>()) {
            if (button->Owner().Name() != name || !button->Interactable()) continue;
            if (const auto point = Slot<Interface>().TouchPointOf(button->Owner())) {
                Slot<Input>().Tap(*point);
                return true;
            }
        }
        return false;
    });
}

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
    ASSERT_TRUE(TapWhenOffered(world, "OkButton"));
    ASSERT_TRUE(TapWhenOffered(world, "TapToPlayButton"));
    world.Step(3);

    const auto game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
    Vec2 finger = kScreenCentre;
    Slot<Input>().PressFinger(finger);
    EXPECT_TRUE(world.RunUntil(
        [&] {
            for (const auto& zombie : Slot<Scenes>().FindAll<Game::Zombie>()) {
                if (!zombie->isAlive) continue;
                const Vec2 offset =
                    Vec2(Camera::Main()->WorldToScreenPoint(zombie->Owner().Position() + kUp * 1.2F)) - kScreenCentre;
                // Back to the middle before it strays onto a button.
                if (glm::distance(finger, kScreenCentre) > 180) {
                    Slot<Input>().ReleaseFinger();
                    Slot<Input>().PressFinger(finger = kScreenCentre);
                } else {
                    Slot<Input>().MoveFinger(finger += glm::clamp(offset, -30.0F, 30.0F));
                }
                break;
            }
            return !game->levelLoad;
        },
        120));
    EXPECT_THAT(world.Lines(LogKind::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
