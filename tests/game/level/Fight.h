/*
 * Builds small levels as JSON text and runs the shipped player and managers in them at a fixed
 * frame time. A test joins spawn points from `SpawnJson` into a level with `LevelJson` and hands
 * it to `Fight`, whose constructor defines the assets, answers the channels of the armory, loads
 * the scene and then the level. The level then waits until `TapToPlay`, after which the test aims,
 * shoots and steps frames. Time moves only through `Step` and the methods that call it, so
 * whatever is changed directly takes effect in later frames.
 */
#pragma once

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "game/level/LevelRegistration.h"
#include "game/level/gun/WeaponManager.h"
#include "game/level/loading/LevelController.h"
#include "game/level/loop/GameManager.h"
#include "game/level/player/CameraController.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/player/MouseLook.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/Zombie.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/stats/PlayerStatSummary.h"
#include "game/shared/Tags.h"
#include "tests/support/World.h"

namespace Testing {

/// The game's types, and the plain zombies, gun and ground of tests/data/standins.
inline void RegisterWithStandIns(Engine::Registry& registry) {
    Game::RegisterLevel(registry);
    Game::RegisterProgression(registry);
    // The name of an asset is the file's name without its extension: a file Gun.json would become
    // "standins/Gun". The directory is read in no particular order.
    for (const auto& file : std::filesystem::directory_iterator(TestData("standins"))) {
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        World::Define("standins/" + file.path().stem().string(), text.str());
    }
}

/// Open ground, with stage points and look-at points as JSON vectors, and further children.
inline std::string LevelJson(const std::vector<std::pair<std::string, std::string>>& stages, std::string children) {
    // In each pair the first is where the player stands and the second where he looks. Two stages
    // give the names "Stage 0","Stage 1" and "Look 0","Look 1", by which the level manager finds
    // the children made below.
    std::string stageNames;
    std::string lookNames;
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        const char* comma = stage == 0 ? "" : ",";
        stageNames += fmt::format(R"({}"Stage {}")", comma, stage);
        lookNames += fmt::format(R"({}"Look {}")", comma, stage);
        // Each addition starts with a comma, so `children` must already hold at least one object
        // and must not end with a comma.
        children +=
            fmt::format(R"(, {{"name": "Stage {0}", "position": {1}}}, {{"name": "Look {0}", "position": {2}}})", stage,
                        stages[stage].first, stages[stage].second);
    }
    return fmt::format(R"({{"template": "standins/Ground", "children": [{}],
                            "set": {{"LevelManager": {{"levelStages": [{}], "lookAtPoint": [{}]}}}}}})",
                       children, stageNames, lookNames);
}

/// One stage at the origin that faces +z.
inline std::string LevelJson(std::string children) {
    return LevelJson({{"[0, 0, 0]", "[0, 1.2, 10]"}}, std::move(children));
}

inline std::string SpawnJson(std::string_view position, std::string_view fields = "") {
    return fmt::format(R"({{"template": "levels/SpawnPoint", "position": {},
                           "set": {{"SpawnPoint._zombiesSO": "standins/Catalogue", "SpawnPoint": {{{}}}}}}})",
                       position, fields);
}

/// The shipped player and managers in a level of the test's own, which waits for its tap. The fixture stands in for
/// the menus, the settings and the armory.
class Fight {
public:
    // Thirty frames a second. The aiming below counts on this step and on `kSensitivity`, so both
    // must stay the values that the game itself is given.
    static constexpr double kFrame = 1.0 / 30;
    static constexpr float kSensitivity = 1.8F;
    static constexpr float kDamage = 30;
    static constexpr int kCapacity = 6;
    static constexpr Engine::Vec2 kScreenCentre{270, 480};

    /// `gunChanges` are members of the stand-in gun's "set".
    explicit Fight(std::string level, std::string_view gunChanges = "", int levelIndex = 0) {
        // Assets come before what refers to them: the level before the order, the gun before the
        // armory's answers, and all of them before the scene. The armory must answer by the time
        // the scene loads, so that components which ask at their start get a gun and stats.
        World::Define("levels/Tested", std::move(level));
        // An order of a single level, so that a higher `levelIndex` can lead to no other.
        World::Define("levels/Order", R"({"type": "LevelOrderData", "_levelOrderConfig": "Config/LevelOrderConfig",
                                          "_developmentLevelChannels": [{"_level": "levels/Tested"}]})");
        World::Define("guns/Tested", fmt::format(R"({{"template": "standins/Gun", "set": {{{}}}}})", gunChanges));
        AnswerForTheArmory();
        World::Define("scenes/Fight", R"({"objects": [
            {"template": "managers/Levels"}, {"template": "managers/Senses"},
            {"template": "managers/Fight", "set": {
                "GameManager": {"_dynamicCrosshair": "Player/Crosshair", "_zombiesSO": "standins/Catalogue"}}},
            {"template": "player/Player"}]})");
        Engine::Slot<Engine::Scenes>().Load(Engine::LoadAsset<Engine::SceneAsset>("scenes/Fight"));
        levels = Game::Tags::Find<Game::LevelController>(Game::Tags::kLevelController);
        game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
        player = Game::CharacterMovement::Instance();
        look = Game::MouseLook::Instance();
        gun = Game::WeaponManager::Instance();
        // The handlers hold `this`, so a `Fight` must stay where it was made.
        Channel<Game::Channels::VoidEventChannelSO>("Level#StartCompleteFlow").Subscribe([this] { ++wins; });
        Channel<Game::Channels::VoidEventChannelSO>("Player#Dead").Subscribe([this] { ++deaths; });
        // The index must be set before the level loads, since the load goes by it.
        levels->ChangeLevelIndex(levelIndex);
        levels->LoadLevel();
        // Twelve frames for the level to settle before the test begins.
        Run(0.4);
    }

    template <class T>
    static typename T::Event& Channel(const std::string& name) {
        return Engine::LoadAsset<T>("channels/" + name)->onEventRaised;
    }

    void Step(int frames = 1) { world.Step(frames, kFrame); }
    // Rounded, for a quotient such as 0.4 / (1/30) may come out just under 12 and would lose a
    // frame if it were cut off. Less than half a frame runs nothing.
    void Run(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    [[nodiscard]] bool RunUntil(const Engine::Callback<bool()>& condition, double limitSeconds = 30) {
        // The condition is asked before the first frame, so one that already holds costs no time.
        // It is asked once more at the end, so it must have no side effects and must not be true
        // for a single call only.
        for (double seconds = 0; seconds < limitSeconds && !condition(); seconds += kFrame) Step();
        return condition();
    }

    static void TapToPlay() { Channel<Game::Channels::VoidEventChannelSO>("Level#TapToPlayClicked").Raise(); }
    // Puts the finger at the centre and remembers it there, as `Drag` and `AimAt` move on from the
    // remembered place. It runs no frame.
    void Press() { Input().PressFinger(_finger = kScreenCentre); }
    static void Release() { Input().ReleaseFinger(); }
    /// Moves the finger that is down, for one frame.
    void Drag(Engine::Vec2 pixels) {
        Input().MoveFinger(_finger += pixels);
        Step();
    }

    /// One frame's drag that brings the crosshair onto a point.
    void AimAt(const Engine::Vec3& point) {
        // Reverses the game's own sum, in which a frame's drag turns the view by pixels x
        // sensitivity x frame time. That is 1.8 / 30 = 0.06 degrees a pixel, so 6 degrees take 100
        // pixels. A finger must be down. The pitch has its sign turned, because it grows downwards
        // while a drag upwards is positive.
        const Engine::Vec3 wanted = Engine::ToEuler(Engine::LookRotation(point - look->cameraParent->Position()));
        const Engine::Vec2 degrees{Engine::DeltaAngle(look->posX, wanted.y), -Engine::DeltaAngle(look->posY, wanted.x)};
        Drag(degrees / static_cast<float>(kSensitivity * kFrame));
    }

    /// One shot at a point, with no finger and no frame.
    void Shoot(const Engine::Vec3& point) const {
        // The camera is turned for the shot alone and set back to no rotation of its own within
        // its parent. No frame runs in between, so the player's view stays as it was.
        const Engine::Ref<Engine::SceneObject> camera = Game::CameraController::Instance()->mainCamera;
        camera->LookAt(point);
        gun->StartFire();
        camera->SetLocalRotation(Engine::kNoRotation);
    }

    static std::vector<Engine::Ref<Game::Zombie>> LiveZombies() {
        // The dead stay in the scene for a while, so they are filtered out here.
        auto zombies = Engine::Slot<Engine::Scenes>().FindAll<Game::Zombie>();
        std::erase_if(zombies, [](const auto& zombie) { return !zombie->isAlive; });
        return zombies;
    }
    static void KillAll() {
        // Only sets the number. The deaths happen in the frames that follow, so a test must step
        // before it looks at them.
        for (const auto& zombie : LiveZombies()) zombie->health = 0;
    }
    static Engine::Vec3 ChestOf(const Game::Zombie& zombie) { return zombie.Owner().Position() + Engine::kUp * 1.2F; }

    int Health() const { return game->PlayerHealth()->OnPlayerHealthRequested(); }
    // Between -180 and 180, so that a turn of 350 degrees reads -10.
    float Yaw() const { return Engine::DeltaAngle(0, player->Owner().EulerAngles().y); }

    // Declared first, so that it is there before the other members and goes after them. The
    // constructor needs it for its definitions.
    World world{&RegisterWithStandIns};
    // Read afresh at each request, so a test may change it or put another in its place in the
    // middle of a fight.
    std::shared_ptr<Game::PlayerStatSummary> stats;
    Engine::Ref<Game::LevelController> levels;
    Engine::Ref<Game::GameManager> game;
    Engine::Ref<Game::CharacterMovement> player;
    Engine::Ref<Game::MouseLook> look;
    Engine::Ref<Game::WeaponManager> gun;
    // Counts each start of the complete flow and not just the first, so that a test can tell a win
    // reported twice.
    int wins = 0;
    int deaths = 0;

private:
    static Engine::Input& Input() { return Engine::Slot<Engine::Input>(); }

    void AnswerForTheArmory() {
        using namespace Game::Channels;
        const auto stat = [](const std::string& kind, float value) {
            return std::make_shared<Tarnholt::StatSystem::Stat<Game::WeaponStatTypeSO>>(
                value, Engine::LoadAsset<Game::WeaponStatTypeSO>("guns/StatTypes#" + kind));
        };
        stats = std::make_shared<Game::PlayerStatSummary>(
            Game::PlayerStatSummary{stat("Damage", kDamage), stat("Reload", 1), stat("Ammo", kCapacity)});
        const Gun kind = Engine::Slot<Engine::AssetLibrary>().Make<Game::WeaponTypeSO>();
        kind->weaponRef = Engine::LoadAsset<Engine::Template>("guns/Tested");
        // The gun is captured by value, as the local ends with this method while the channel goes
        // on answering.
        Channel<WeaponTypeReturnEventChannelSO>("Player#MainWeaponRequest").Subscribe([kind] { return kind; });
        Channel<PlayerStatSummaryReturnEventChannelSO>("Player#StatSummaryRequest").Subscribe([this] { return stats; });
        Channel<FloatReturnEventChannelSO>("Player#SensitivityRequest").Subscribe([] { return kSensitivity; });
    }

    Engine::Vec2 _finger{0};
};

}  // namespace Testing
