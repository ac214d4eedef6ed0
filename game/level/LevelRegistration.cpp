/*
 * Fills the registry with the classes of level play, split into groups for saving and boot,
 * levels, the fight and the arrows, with the channels and the level's completion added by
 * functions declared elsewhere. `RegisterLevel` is the single entry point and passes the same
 * registry through every group. The groups share nothing else and return nothing. Besides the
 * types, one load-time hook is handed over, which is to run before the first scene. A new class of
 * level play needs its header included here and one `Add` line in the group it belongs to.
 */
#include "game/level/LevelRegistration.h"

#include "engine/assets/Registry.h"
#include "game/level/CompletionRegistration.h"
#include "game/level/authoring/LevelIndexChanger.h"
#include "game/level/authoring/LevelIndexerController.h"
#include "game/level/authoring/LevelSO.h"
#include "game/level/authoring/Stage.h"
#include "game/level/authoring/StageContainer.h"
#include "game/level/boot/DummyLoadCommand.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "game/level/boot/LoadingBarController.h"
#include "game/level/boot/PersistentObjectsController.h"
#include "game/level/boot/SavingLoadCommand.h"
#include "game/level/boot/SceneLoadBootstrap.h"
#include "game/level/boot/StatLevelOutPool.h"
#include "game/level/configs/EachLevelEnemyHealthMultiplierConfig.h"
#include "game/level/configs/LevelOrderConfig.h"
#include "game/level/configs/LimbDamageConfigs.h"
#include "game/level/configs/PostProcessManager.h"
#include "game/level/configs/RemoteConfigRegisterer.h"
#include "game/level/configs/RemoteSaturationConfig.h"
#include "game/level/feedback/DynamicCrosshair.h"
#include "game/level/feedback/MuzzleFlash.h"
#include "game/level/feedback/Recoil.h"
#include "game/level/feedback/WeaponSoundManager.h"
#include "game/level/feedback/WeaponSway.h"
#include "game/level/gun/AnimationController.h"
#include "game/level/gun/BaseWeapon.h"
#include "game/level/gun/WeaponManager.h"
#include "game/level/loading/LevelController.h"
#include "game/level/loading/LevelFogManager.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/loading/LevelOrderData.h"
#include "game/level/loading/LevelReferenceSO.h"
#include "game/level/loop/GameManager.h"
#include "game/level/player/CameraController.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/player/HeadBob.h"
#include "game/level/player/Looker.h"
#include "game/level/player/MouseLook.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/props/Destroyables.h"
#include "game/level/props/Explosives.h"
#include "game/level/props/Interaction.h"
#include "game/level/run/GameFlowStatusManager.h"
#include "game/level/run/TapToPlayManager.h"
#include "game/level/run/UtilityManager.h"
#include "game/level/zombies/BrokenHelmet.h"
#include "game/level/zombies/ExplosionLimb.h"
#include "game/level/zombies/GetStomachHealth.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/LoosePiece.h"
#include "game/level/zombies/RemoteLimbAdaptorABS.h"
#include "game/level/zombies/SlendermanPatrol.h"
#include "game/level/zombies/SpawnPoint.h"
#include "game/level/zombies/Topple.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieDissolvingControler.h"
#include "game/level/zombies/ZombiesSO.h"
#include "game/progression/arrows/ArrowObjectPool.h"
#include "game/progression/arrows/Indicator.h"
#include "game/progression/arrows/OffScreenIndicator.h"
#include "game/progression/arrows/Target.h"
#include "game/shared/audio/SettingsTriggerer.h"
#include "game/shared/audio/SimpleAudioEvent.h"
#include "game/shared/audio/SoundManager.h"
#include "game/shared/audio/VibrationManager.h"
#include "game/shared/save/SaveableEntity.h"
#include "game/shared/save/SavingSystem.h"
#include "game/shared/save/SavingWrapper.h"
#include "game/shared/stats/StatEffectTypeSO.h"
#include "game/shared/stats/StatTypeSO.h"

namespace Game {
namespace {

// Covers what the boot sequence is built from, along with saving, stat types and sound.
// `InitialLoadCommandExecuter` runs the steps, `DummyLoadCommand` is one of them, and
// `LoadingBarController` shows the progress. The executer also refers to a `GameInitiator` and a
// `SettingsManager`, which this group does not add.
void RegisterSavingAndBoot(Engine::Registry& registry) {
    registry.Add<Tarnholt::SaveSystem::SaveableEntity>("SaveableEntity");
    registry.Add<Tarnholt::SaveSystem::SavingSystem>("SavingSystem");
    registry.Add<Tarnholt::SaveSystem::SavingWrapper>("SavingWrapper");
    registry.Add<Tarnholt::Stat::Effect::StatEffectTypeSO>("StatEffectTypeSO");
    registry.Add<Tarnholt::StatSystem::StatType::StatTypeSO>("StatTypeSO");
    registry.Add<Tarnholt::Commands::InitialLoadCommands::DummyLoadCommand>("DummyLoadCommand");
    registry.Add<Tarnholt::Commands::InitialLoadCommands::InitialLoadCommandExecuter>("InitialLoadCommandExecuter");
    registry.Add<Tarnholt::Util::Loaders::LoadingBarController>("LoadingBarController");
    registry.Add<PersistentObjectsController>("PersistentObjectsController");
    registry.Add<Tarnholt::Commands::InitialLoadCommands::SavingLoadCommand>("SavingLoadCommand");
    registry.Add<SceneLoadBootstrap>("SceneLoadBootstrap");
    registry.Add<StatLevelOutPool>("StatLevelOutPool");
    registry.Add<Tarnholt::Settings::SettingsTriggerer>("SettingsTriggerer");
    // `SimpleAudioEvent` names `AudioEvent` as its base when it describes its fields. Only the
    // concrete event is added in this group.
    registry.Add<Tarnholt::AudioVibrationSystem::Audio::SimpleAudioEvent>("SimpleAudioEvent");
    registry.Add<Tarnholt::AudioVibrationSystem::Manager::SoundManager>("SoundManager");
    registry.Add<Tarnholt::AudioVibrationSystem::Manager::VibrationManager>("VibrationManager");
}

// Mixes the classes that load and run levels with the ones used to lay levels out and the configs
// that tune them. `LevelSO`, `Stage` and `StageContainer` carry authoring data that the game does
// not read, yet they are registered in the same way as the rest.
void RegisterLevels(Engine::Registry& registry) {
    registry.Add<LevelController>("LevelController");
    registry.Add<LevelFogManager>("LevelFogManager");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<LevelOrderData>("LevelOrderData");
    registry.Add<LevelReferenceSO>("LevelReferenceSO");
    registry.Add<LevelIndexChanger>("LevelIndexChanger");
    registry.Add<LevelIndexerController>("LevelIndexerController");
    registry.Add<LevelSO>("LevelSO");
    registry.Add<Stage>("Stage");
    registry.Add<StageContainer>("StageContainer");
    registry.Add<GameFlowStatusManager>("GameFlowStatusManager");
    registry.Add<GameManager>("GameManager");
    registry.Add<TapToPlayManager>("TapToPlayManager");
    registry.Add<UtilityManager>("UtilityManager");
    registry.Add<EachLevelEnemyHealthMultiplierConfig>("EachLevelEnemyHealthMultiplierConfig");
    registry.Add<LevelOrderConfig>("LevelOrderConfig");
    // Normal and special enemies have separate limb damage configs, each a type with its own name.
    // `RegisterFight` adds a matching pair of limb adaptors, so another kind of enemy built on
    // this pattern needs an entry in both groups.
    registry.Add<NormalEnemyLimbDamageConfig>("NormalEnemyLimbDamageConfig");
    registry.Add<SpecialEnemyLimbDamageConfig>("SpecialEnemyLimbDamageConfig");
    registry.Add<PostProcessManager>("PostProcessManager");
    registry.Add<RemoteSaturationConfig>("RemoteSaturationConfig");
    // This is a hook, not a type: `RemoteConfigRegisterer` gets no name in the registry, and only
    // the address of its `Inject` is handed over. It does not run at this point. Being set for
    // before the first scene, it comes ahead of any component that a scene creates.
    registry.BeforeFirstScene(&RemoteConfigRegisterer::Inject);
}

// Takes in the player, the props, the weapons with their feedback, and the enemies. The lines
// follow that order for the reader's sake, and none of them uses the result of another. Every type
// stands alone here: adding `Zombie` does not bring in `Limb` or `SpawnPoint`, so each needs its
// own line.
void RegisterFight(Engine::Registry& registry) {
    registry.Add<CameraController>("CameraController");
    registry.Add<CharacterMovement>("CharacterMovement");
    registry.Add<HeadBob>("HeadBob");
    registry.Add<Looker>("Looker");
    registry.Add<MouseLook>("MouseLook");
    registry.Add<PlayerHealth>("PlayerHealth");
    registry.Add<Destroyables>("Destroyables");
    registry.Add<Explosives>("Explosives");
    registry.Add<Interaction>("Interaction");
    registry.Add<AnimationController>("AnimationController");
    registry.Add<BaseWeapon>("BaseWeapon");
    registry.Add<WeaponManager>("WeaponManager");
    registry.Add<DynamicCrosshair>("DynamicCrosshair");
    registry.Add<MuzzleFlash>("MuzzleFlash");
    registry.Add<Recoil>("Recoil");
    registry.Add<WeaponSoundManager>("WeaponSoundManager");
    registry.Add<WeaponSway>("WeaponSway");
    registry.Add<Topple>("Topple");
    registry.Add<LoosePiece>("LoosePiece");
    registry.Add<BrokenHelmet>("BrokenHelmet");
    registry.Add<ExplosionLimb>("ExplosionLimb");
    registry.Add<GetStomachHealth>("GetStomachHealth");
    registry.Add<Limb>("Limb");
    registry.Add<SlendermanPatrol>("SlendermanPatrol");
    registry.Add<SpawnPoint>("SpawnPoint");
    registry.Add<Zombie>("Zombie");
    registry.Add<ZombieDissolvingControler>("ZombieDissolvingControler");
    registry.Add<ZombiesSO>("ZombiesSO");
    // The two concrete adaptors come from the header of `RemoteLimbAdaptorABS`, which itself is
    // given no entry here.
    registry.Add<NormalEnemyLimbAdaptor>("NormalEnemyLimbAdaptor");
    registry.Add<SpecialEnemyLimbAdaptor>("SpecialEnemyLimbAdaptor");
}

// The off-screen arrows are kept with game progression in the source tree but are registered
// together with level play.
void RegisterArrows(Engine::Registry& registry) {
    registry.Add<ArrowObjectPool>("ArrowObjectPool");
    registry.Add<Indicator>("Indicator");
    registry.Add<OffScreenIndicator>("OffScreenIndicator");
    registry.Add<Target>("Target");
}

}  // namespace

// Call it once for a registry while types are still being set up, since the hook that
// `RegisterLevels` adds is meant to run before the first scene. Channels go first: components such
// as `LevelIndexChanger` and `InitialLoadCommandExecuter` hold references to channel assets.
void RegisterLevel(Engine::Registry& registry) {
    Channels::RegisterChannels(registry);
    RegisterSavingAndBoot(registry);
    RegisterLevels(registry);
    RegisterFight(registry);
    RegisterArrows(registry);
    RegisterCompletion(registry);
}

}  // namespace Game
