/*
 * Enters the types of guns, stats, wallet, armory, analytics, settings, shell and tutorial into
 * the registry that the caller passes in. Each entry pairs a C++ type with a text name, which is
 * the class name without its namespace. The function keeps no state and does nothing else, so the
 * registry is all that it changes. The names are plain literals that the compiler does not compare
 * with the types: renaming a class leaves its registered name as it was.
 */
#include "game/progression/ProgressionRegistration.h"

#include "engine/assets/Registry.h"
#include "game/progression/analytics/AvailableCurrencyEventBusiness.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/EventBusinessTester.h"
#include "game/progression/analytics/LevelActionEventBusiness.h"
#include "game/progression/analytics/LevelEventBusiness.h"
#include "game/progression/analytics/ShopEventBusiness.h"
#include "game/progression/analytics/SpacedLevelDetector.h"
#include "game/progression/armory/ArmoryButtonNewSignManager.h"
#include "game/progression/armory/MainMenuUpgradePanelManager.h"
#include "game/progression/armory/ScrollSnap.h"
#include "game/progression/armory/UpgradePanelButtonManager.h"
#include "game/progression/armory/UpgradePanelCurrentWeaponHandler.h"
#include "game/progression/armory/UpgradePanelManager.h"
#include "game/progression/armory/UpgradePanelWeaponListManager.h"
#include "game/progression/armory/WeaponCard.h"
#include "game/progression/armory/WeaponStatusSoundManager.h"
#include "game/progression/bars/SlideBar.h"
#include "game/progression/bars/SnapABS.h"
#include "game/progression/bars/StatLevelOutController.h"
#include "game/progression/bars/StatTextBar.h"
#include "game/progression/bars/StatTextBarController.h"
#include "game/progression/guns/GameInitiator.h"
#include "game/progression/guns/PlayerMainWeaponController.h"
#include "game/progression/guns/ShopWeaponDataSO.h"
#include "game/progression/guns/WeaponBuyOrUpgradeController.h"
#include "game/progression/guns/WeaponDataHolder.h"
#include "game/progression/guns/WeaponShopUIStatusController.h"
#include "game/progression/guns/WeaponStatData.h"
#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponTypeBringer.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgradeController.h"
#include "game/progression/guns/WeaponUpgradeDataContainerSO.h"
#include "game/progression/publisher/AdBannerController.h"
#include "game/progression/publisher/AdTestingController.h"
#include "game/progression/publisher/InterstitialAdController.h"
#include "game/progression/publisher/PrivacyPolicyManager.h"
#include "game/progression/publisher/PrivacyPolicyUI.h"
#include "game/progression/publisher/VerdaneRating.h"
#include "game/progression/sample/AP_Cam_Follow.h"
#include "game/progression/sample/Character.h"
#include "game/progression/sample/Door.h"
#include "game/progression/sample/characterMovement.h"
#include "game/progression/sample/footstepSystem.h"
#include "game/progression/sample/gizmosCube.h"
#include "game/progression/sample/scPreventClimbing.h"
#include "game/progression/settings/AudioManager.h"
#include "game/progression/settings/MusicManager.h"
#include "game/progression/settings/SettingUIManager.h"
#include "game/progression/shell/ButtonInternetChecker.h"
#include "game/progression/shell/CanvasLookAtCamera.h"
#include "game/progression/shell/DestroyWithDelay.h"
#include "game/progression/shell/FadeOutInManager.h"
#include "game/progression/shell/GlobalCanvasManager.h"
#include "game/progression/shell/IngameCanvasManager.h"
#include "game/progression/shell/PlayerHealthUI.h"
#include "game/progression/shell/SoundTrigger.h"
#include "game/progression/shell/TakeDamageEffectManager.h"
#include "game/progression/shell/TipContextFiller.h"
#include "game/progression/stats/PlayerStatContainer.h"
#include "game/progression/stats/PlayerStatSummaryBringer.h"
#include "game/progression/stats/SceneWeaponsStatCreator.h"
#include "game/progression/stats/Weapon.h"
#include "game/progression/stats/WeaponStatContainer.h"
#include "game/progression/stats/WeaponStatManager.h"
#include "game/progression/tutorial/TutoriaHand.h"
#include "game/progression/tutorial/TutorialCommand.h"
#include "game/progression/tutorial/TutorialManagerABS.h"
#include "game/progression/unlock/WeaponProgressManager.h"
#include "game/progression/unlock/WeaponShopSummaryController.h"
#include "game/progression/wallet/CurrencyTypeSO.h"
#include "game/progression/wallet/PlayerWallet.h"
#include "game/progression/wallet/UICurrencyManager.h"
#include "game/shared/settings/SettingsManager.h"

namespace Game {

// A new type needs both its include above and a line here. Including a header registers nothing:
// SnapABS.h and TutorialManagerABS.h are included, yet no entry bears either name.
void RegisterProgression(Engine::Registry& registry) {
    registry.Add<WeaponTypeSO>("WeaponTypeSO");
    registry.Add<WeaponStatTypeSO>("WeaponStatTypeSO");
    // An entry stands for one exact type, so the damage, reload and ammo kinds have their own
    // beside WeaponStatTypeSO. No include is named after these three; they arrive through the
    // other headers.
    registry.Add<DamageStatTypeSO>("DamageStatTypeSO");
    registry.Add<ReloadSpeedStatTypeSO>("ReloadSpeedStatTypeSO");
    registry.Add<AmmoCapacityStatTypeSO>("AmmoCapacityStatTypeSO");
    // Not to be confused with WeaponStatContainer and PlayerStatContainer, which are entered
    // further down. The three names differ by one word, and a swapped literal would still compile.
    registry.Add<WeaponBaseStatContainer>("WeaponBaseStatContainer");
    // This and the container on the next line are separate types with separate names, though only
    // the container has an include named after it.
    registry.Add<WeaponUpgradesSO>("WeaponUpgradesSO");
    registry.Add<WeaponUpgradeDataContainerSO>("WeaponUpgradeDataContainerSO");
    registry.Add<ShopWeaponDataSO>("ShopWeaponDataSO");
    registry.Add<WeaponTypeBringer>("WeaponTypeBringer");
    registry.Add<WeaponUpgradeController>("WeaponUpgradeController");
    registry.Add<WeaponDataHolder>("WeaponDataHolder");
    registry.Add<PlayerMainWeaponController>("PlayerMainWeaponController");
    registry.Add<WeaponBuyOrUpgradeController>("WeaponBuyOrUpgradeController");
    registry.Add<WeaponShopUIStatusController>("WeaponShopUIStatusController");
    registry.Add<GameInitiator>("GameInitiator");

    registry.Add<PlayerStatContainer>("PlayerStatContainer");
    registry.Add<PlayerStatSummaryBringer>("PlayerStatSummaryBringer");
    registry.Add<WeaponStatContainer>("WeaponStatContainer");
    registry.Add<WeaponStatManager>("WeaponStatManager");
    registry.Add<Weapon>("Weapon");
    registry.Add<SceneWeaponsStatCreator>("SceneWeaponsStatCreator");

    registry.Add<WeaponProgressManager>("WeaponProgressManager");
    registry.Add<WeaponShopSummaryController>("WeaponShopSummaryController");

    // The qualifier is needed because this type lies outside Game, but the registered name leaves
    // it out. Two classes of the same name in different namespaces would therefore ask for the
    // same entry, so class names have to differ across all the namespaces used here.
    registry.Add<Tarnholt::Currency::CurrencyTypeSO>("CurrencyTypeSO");
    // Character is a namespace in this line. The class Character that is registered near the end
    // is unrelated to it.
    registry.Add<Tarnholt::Character::Player::PlayerWallet>("PlayerWallet");
    registry.Add<UICurrencyManager>("UICurrencyManager");

    registry.Add<UpgradePanelManager>("UpgradePanelManager");
    registry.Add<UpgradePanelButtonManager>("UpgradePanelButtonManager");
    registry.Add<UpgradePanelCurrentWeaponHandler>("UpgradePanelCurrentWeaponHandler");
    registry.Add<UpgradePanelWeaponListManager>("UpgradePanelWeaponListManager");
    registry.Add<WeaponCard>("WeaponCard");
    // The main menu's panel manager has an entry apart from UpgradePanelManager, so data has to
    // name the one it means.
    registry.Add<MainMenuUpgradePanelManager>("MainMenuUpgradePanelManager");
    registry.Add<ArmoryButtonNewSignManager>("ArmoryButtonNewSignManager");
    registry.Add<WeaponStatusSoundManager>("WeaponStatusSoundManager");

    registry.Add<SlideBar>("SlideBar");
    registry.Add<StatLevelOutController>("StatLevelOutController");
    // The main menu variants of this controller and of StatTextBarController are types of their
    // own. Entering the plain one does not cover its variant, which is why both pairs are written
    // out.
    registry.Add<MainMenuStatLevelOutController>("MainMenuStatLevelOutController");
    registry.Add<StatTextBar>("StatTextBar");
    registry.Add<StatTextBarController>("StatTextBarController");
    registry.Add<MainMenuStatTextBarController>("MainMenuStatTextBarController");
    registry.Add<ScrollSnap>("ScrollSnap");
    registry.Add<AutoSnap>("AutoSnap");

    // Analytics is an alias that the end of EventBusinessHandler.h declares inside Game. That
    // include thus serves all the lines of this group, and dropping it would break more than the
    // handler's own entry.
    registry.Add<Analytics::EventBusinessHandler>("EventBusinessHandler");
    // This type adds no fields and no behaviour. Its entry serves to let an object carry it as a
    // mark.
    registry.Add<Analytics::EventBusinessTester>("EventBusinessTester");
    // The handler holds a reference to each of the seven event types from here to the end of the
    // group. An eighth that is to be reached in the same way needs a line here, and a field, a
    // described name and a getter in the handler.
    registry.Add<Analytics::LevelEventBusiness>("LevelEventBusiness");
    registry.Add<Analytics::LevelActionEventBusiness>("LevelActionEventBusiness");
    registry.Add<Analytics::ShopEventBusiness>("ShopEventBusiness");
    registry.Add<Analytics::ShopItemEventBusiness>("ShopItemEventBusiness");
    registry.Add<Analytics::LootboxEventBusiness>("LootboxEventBusiness");
    // Its base SpacedLevelDetector has no entry. The fields of the base reach the data through the
    // Base call in this type's Describe.
    registry.Add<Analytics::AvailableCurrencyEventBusiness>("AvailableCurrencyEventBusiness");
    registry.Add<Analytics::SpacedLevelCompleteEventBusiness>("SpacedLevelCompleteEventBusiness");

    registry.Add<Tarnholt::Integration::PrivacyPolicy::PrivacyPolicyUI>("PrivacyPolicyUI");
    registry.Add<Tarnholt::Integration::PrivacyPolicy::PrivacyPolicyManager>("PrivacyPolicyManager");
    registry.Add<Tarnholt::Managers::InterstitialAdController>("InterstitialAdController");
    registry.Add<Tarnholt::Managers::AdBannerController>("AdBannerController");
    // The class bears the same name as its namespace, hence the doubled qualifier.
    registry.Add<Tarnholt::VerdaneRating::VerdaneRating>("VerdaneRating");
    // Unlike the five entries before it, this type is found from within Game and takes no
    // qualifier.
    registry.Add<AdTestingController>("AdTestingController");

    // Its header is the one game include above that comes from outside game/progression.
    registry.Add<SettingsManager>("SettingsManager");
    registry.Add<SettingUIManager>("SettingUIManager");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<AudioManager>("AudioManager");

    registry.Add<GlobalCanvasManager>("GlobalCanvasManager");
    registry.Add<IngameCanvasManager>("IngameCanvasManager");
    registry.Add<FadeOutInManager>("FadeOutInManager");
    registry.Add<PlayerHealthUI>("PlayerHealthUI");
    registry.Add<TakeDamageEffectManager>("TakeDamageEffectManager");
    registry.Add<CanvasLookAtCamera>("CanvasLookAtCamera");
    registry.Add<DestroyWithDelay>("DestroyWithDelay");
    registry.Add<TipContextFiller>("TipContextFiller");
    registry.Add<SoundTrigger>("SoundTrigger");
    registry.Add<ButtonInternetChecker>("ButtonInternetChecker");

    // Registered under the name of the concrete tutorial, not under that of TutorialManagerABS,
    // whose header is among the includes.
    registry.Add<WeaponUpgradeTutorialManager>("WeaponUpgradeTutorialManager");
    registry.Add<TutorialCommand>("TutorialCommand");
    registry.Add<TutoriaHand>("TutoriaHand");

    // The lower-case first letter is part of both the class name and the registered name. Game
    // also has a CharacterMovement, which Zombie refers to as its player, and C++ tells the two
    // apart by that letter alone. Changing the case here would name the other class.
    registry.Add<characterMovement>("characterMovement");
    registry.Add<Character>("Character");
    registry.Add<scPreventClimbing>("scPreventClimbing");
    registry.Add<Door>("Door");
    registry.Add<AP_Cam_Follow>("AP_Cam_Follow");
    registry.Add<footstepSystem>("footstepSystem");
    registry.Add<gizmosCube>("gizmosCube");
}

}  // namespace Game
