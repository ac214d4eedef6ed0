/*
 * Drives a level from event channels and a per-frame poll. `InitializeLevel()` resets the state
 * and counts each stage's runners; `OnUpdate()` then keeps starting a `StagePass()` until the
 * level ends. A pass sends the player on once the current count is 0, turns the view at the next
 * stage, and starts the ending after the last one. Passes are coroutines that overlap and share
 * `isMoving`, `_availableToLook`, `_isFindPlayerStage` and `lastStage`, so each checks after a
 * wait that its own level is still running.
 */
#include "game/level/loop/GameManager.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "game/level/feedback/DynamicCrosshair.h"
#include "game/level/gun/WeaponManager.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/player/Looker.h"
#include "game/level/player/MouseLook.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/zombies/SpawnPoint.h"
#include "game/level/zombies/ZombiesSO.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/LevelEventBusiness.h"
#include "game/shared/Tags.h"

namespace Game {
namespace {

constexpr int kFrameRate = 30;
constexpr float kFadeInSeconds = 0.1F;
constexpr double kLevelEndSeconds = 1.5;
constexpr float kArrivalDistance = 0.5F;

}  // namespace

void GameManager::Describe(Engine::Fields<GameManager>& fields) {
    fields.Add("_levelIndexText", &GameManager::_levelIndexText);
    fields.Add("_zombiesSO", &GameManager::_zombiesSO).Required();
    fields.Add("_dynamicCrosshair", &GameManager::_dynamicCrosshair);
    fields.Add("_saturationValueText", &GameManager::_saturationValueText);
    fields.Add("_onLevelInitialize", &GameManager::_onLevelInitialize).Required();
    fields.Add("_onLevelComplete", &GameManager::_onLevelComplete).Required();
    fields.Add("_onStartCompleteFlow", &GameManager::_onStartCompleteFlow).Required();
    fields.Add("_fadeChannelSO", &GameManager::_fadeChannelSO).Required();
    fields.Add("_onTapToPlayReadyToClick", &GameManager::_onTapToPlayReadyToClick).Required();
    fields.Add("_onTapToPlayClicked", &GameManager::_onTapToPlayClicked).Required();
    fields.Add("_levelIndexRequested", &GameManager::_levelIndexRequested).Required();
    fields.Add("_onIndicatorStatus", &GameManager::_onIndicatorStatus).Required();
    fields.Add("_onSave", &GameManager::_onSave).Required();
    fields.Add("_onWeaponEquipped", &GameManager::_onWeaponEquipped).Required();
    fields.Add("_onPlayerDead", &GameManager::_onPlayerDead).Required();
}

void GameManager::OnEnable() {
    Engine::Time::SetTargetFrameRate(kFrameRate);
    walkSpeed = _zombiesSO->walkerSpeed;
    runSpeed = _zombiesSO->runnerSpeed;
    Listen(_onLevelInitialize, &GameManager::InitializeLevel);
    // The level's end, the offer of the tap and a newly equipped weapon all lead to `Save()`.
    Listen(_onLevelComplete, &GameManager::Save);
    Listen(_onTapToPlayReadyToClick, &GameManager::Save);
    Listen(_onWeaponEquipped, &GameManager::OnWeaponEquipped);
    Listen(_onPlayerDead, &GameManager::OnPlayerDead);
    Listen(_onTapToPlayClicked, &GameManager::OnTapToPlayClicked);
}

void GameManager::Save() const {
    _onSave->RaiseEvent();
}

// A doomed level counts as none, even while the reference to it still holds.
bool GameManager::HasLevel() const {
    return _levelManager && !_levelManager->IsDoomed();
}

// `HasLevel()` is tested first, so that an empty `level` cannot match an empty `_levelManager`.
bool GameManager::IsRunning(const Engine::Ref<Level>& level) const {
    return HasLevel() && Engine::Ref<Level>(_levelManager) == level;
}

void GameManager::OnTapToPlayClicked() const {
    _onIndicatorStatus->RaiseEvent(true);
}

void GameManager::OnPlayerDead() {
    if (const auto shake = _mouseLook->cameraParent->GetComponent<Engine::TweenAnimation>()) shake->Restart();
    // The stage is read for the event as it is reset; resetting it earlier would report every
    // death at stage 0.
    const int stageIndex = std::exchange(_characterMovement->stage, 0);
    if (const auto events = Tarnholt::Integration::EventBusiness::EventBusinessHandler::Instance()) {
        events->LevelEventBusiness()->LevelFail(_levelIndexRequested->RaiseEvent(), stageIndex, "player_dead");
    }
}

void GameManager::InitializeLevel() {
    // This must come first, because the steps below work through these references and a retry may
    // have replaced the level.
    FindCollaborators();
    _characterMovement->stage = 0;
    index = 0;
    levelLoad = true;
    lastStage = false;
    isMoving = false;
    _availableToLook = false;
    _isFindPlayerStage = false;

    _weaponManager->currentAmmo = _weaponManager->maxAmmo;
    _weaponManager->FindObjects(_levelManager);
    _mouseLook->FindObjects(_levelManager);
    _onIndicatorStatus->RaiseEvent(false);
    _playerHealth->RestoreHealth();
    CountZombies();
    StartRoutine(FadeInAndOfferTap());

    _levelManager->PlayerLookPoint(true);
    // The angles are read back only after the look point is set, then written out so that the
    // weapon takes the camera's pitch as well.
    _mouseLook->GetAndSetPositionValues();
    _mouseLook->SetPositionsFromValues();

    // An answer of 0 is shown as "Level 1".
    levelIndex = _levelIndexRequested->RaiseEvent() + 1;
    if (_levelIndexText) _levelIndexText->SetText("Level " + std::to_string(levelIndex));
}

void GameManager::FindCollaborators() {
    _characterMovement = Tags::Find<CharacterMovement>(Tags::kPlayer);
    _playerHealth = Tags::Find<class PlayerHealth>(Tags::kPlayer);
    _mouseLook = Tags::Find<MouseLook>(Tags::kPlayer);
    _levelManager = Tags::Find<LevelManager>(Tags::kLevelManager);
    _weaponManager = Tags::Find<WeaponManager>(Tags::kWeaponManager);
}

// Adds up the runners of all spawn points by stage: with three stages, points holding 2 and 3
// runners at stage 0 and 4 at stage 2 give {5, 0, 4}. Points whose stage lies outside the level
// are passed over, as they would index beyond the list.
void GameManager::CountZombies() {
    stageCount = static_cast<int>(_levelManager->levelStages.size());
    killCountForNextStage.assign(stageCount, 0);
    for (const auto& point : _levelManager->SpawnPoints()) {
        if (point->Stage() < 0 || point->Stage() >= stageCount) continue;
        killCountForNextStage[point->Stage()] += static_cast<int>(point->Runners().size());
    }
}

Engine::Routine GameManager::FadeInAndOfferTap() {
    const Engine::Ref<LevelManager> level = _levelManager;
    _fadeChannelSO->FadeIn(kFadeInSeconds);
    co_await Engine::Delay(kFadeInSeconds);
    if (IsRunning(level)) _onTapToPlayReadyToClick->RaiseEvent();
}

void GameManager::OnUpdate() {
    // While `_isFindPlayerStage` is set, an advance is already waiting out its pause, and a second
    // pass would advance again.
    if (levelLoad && !_isFindPlayerStage && HasLevel()) StartRoutine(StagePass());
}

Engine::Routine GameManager::StagePass() {
    // A retry may replace the level during any of the waits, and the pass must then leave the new one alone.
    const Engine::Ref<LevelManager> level = _levelManager;

    if (IsStageCleared()) {
        _isFindPlayerStage = true;
        _onIndicatorStatus->RaiseEvent(false);
        co_await Engine::Delay(kStagePauseSeconds);
        if (!IsRunning(level)) co_return;
        NextStage();
    }

    // After `NextStage()` the same pass comes straight here, as `isMoving` is now true. The
    // destination is set only after a pause, so the view starts turning to the centre before the
    // player walks.
    if (isMoving && !_availableToLook) {
        level->PlayerLookCenterInTime();
        if (!CheckArrival()) co_return;
        co_await Engine::Delay(kStagePauseSeconds);
        if (!IsRunning(level)) co_return;
        _characterMovement->Movement(StagePoint());
    }

    if (_availableToLook && level->Looker()->IsLookingComplete()) FinishLook();

    if (IsLevelCleared() && level->levelStart) {
        // Cleared before the wait, so that the passes of later frames do not start the ending
        // again. It also stops `MouseLook` from turning the view.
        level->levelStart = false;
        co_await Engine::Delay(kLevelEndSeconds);
        if (!IsRunning(level)) co_return;
        isMoving = false;
        // Stops `OnUpdate()` from starting further passes.
        levelLoad = false;
        _characterMovement->stage = 0;
        _onStartCompleteFlow->RaiseEvent();
    }
}

// The count must be exactly 0. The tests of `isMoving` and `_availableToLook` hold a stage without
// runners until the player has arrived and finished turning; without them it would be passed on
// the way.
bool GameManager::IsStageCleared() const {
    return !lastStage && _characterMovement->stage <= stageCount && killCountForNextStage[index] == 0 && !isMoving &&
           !_availableToLook;
}

bool GameManager::IsLevelCleared() const {
    return lastStage && killCountForNextStage.back() == 0;
}

// With three stages `index` goes 0, 1, 2; the next call sets `lastStage` and leaves `index` and
// the player's stage where they are, so no index runs past the last stage. `isMoving` stays set
// when the waiting flag is cleared, which keeps the advance from being repeated.
void GameManager::NextStage() {
    isMoving = true;
    if (index + 1 < stageCount) {
        ++index;
        ++_characterMovement->stage;
    } else {
        lastStage = true;
    }
    _playerHealth->RestoreHealth();
    _isFindPlayerStage = false;
}

// True lets the pass go on and does not mean arrival: at a distance of 0.6 it returns true and
// changes nothing, while at 0.4 it ends the walk and begins the look. In a cleared level it
// returns false, so the pass ends before it sends the player anywhere.
bool GameManager::CheckArrival() {
    if (glm::distance(_characterMovement->Owner().Position(), StagePoint()) >= kArrivalDistance) return true;
    _availableToLook = true;
    isMoving = false;
    if (IsLevelCleared()) return false;
    _levelManager->PlayerLookPointInTime();
    _onIndicatorStatus->RaiseEvent(true);
    return true;
}

// Hands the view back to the player. The turn is stopped and its final angles are read into
// `MouseLook`, so that the next drag goes on from there; clearing `_availableToLook` allows
// dragging again.
void GameManager::FinishLook() {
    isMoving = false;
    _levelManager->Looker()->StopLooking();
    _mouseLook->GetAndSetPositionValues();
    _mouseLook->SetPositionsFromValues();
    _availableToLook = false;
}

Engine::Vec3 GameManager::StagePoint() const {
    return _levelManager->levelStages.at(_characterMovement->stage)->Position();
}

}  // namespace Game
