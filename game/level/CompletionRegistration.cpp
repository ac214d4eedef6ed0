/*
 * Ties each class that takes part in the end of a level to a text name in the registry. The
 * function only adds entries: it creates no objects and reads nothing back from the registry.
 * `RegisterLevel` calls it last, after the other level groups.
 */
#include "game/level/CompletionRegistration.h"

#include "engine/assets/Registry.h"
#include "game/level/completion/CompleteExecuterManager.h"
#include "game/level/completion/CompleteFlowManager.h"
#include "game/level/completion/CompleteInterstitialManager.h"
#include "game/level/completion/VerdaneRatingManager.h"
#include "game/level/completion/WeaponProgressUIManager.h"
#include "game/level/endscreens/ButtonStripStep.h"
#include "game/level/endscreens/CompleteFailUIManager.h"
#include "game/level/endscreens/CompleteNewGunManager.h"
#include "game/level/endscreens/CompleteNewGunUIManager.h"
#include "game/level/endscreens/CompleteRewardManager.h"
#include "game/level/endscreens/CompleteRewardedMultiplierCommand.h"
#include "game/level/endscreens/CompleteStatManager.h"
#include "game/level/endscreens/DeadUIManager.h"
#include "game/level/endscreens/LevelCompleteUIManager.h"
#include "game/level/reward/AdsRewardedController.h"
#include "game/level/reward/RewardedMultiplier.h"
#include "game/level/reward/RewardedMultiplierCore.h"
#include "game/level/reward/RewardedMultiplierUIController.h"

namespace Game {

// Each text is the class name without its namespace. It is a separate literal, so renaming a class
// leaves the registered name as it was until the text is edited too. Keep the texts distinct: two
// classes of one name in different namespaces would ask for the same entry.
void RegisterCompletion(Engine::Registry& registry) {
    registry.Add<CompleteFlowManager>("CompleteFlowManager");
    registry.Add<CompleteExecuterManager>("CompleteExecuterManager");
    registry.Add<CompleteInterstitialManager>("CompleteInterstitialManager");
    registry.Add<VerdaneRatingManager>("VerdaneRatingManager");
    registry.Add<WeaponProgressUIManager>("WeaponProgressUIManager");
    registry.Add<CompleteNewGunManager>("CompleteNewGunManager");
    registry.Add<CompleteNewGunUIManager>("CompleteNewGunUIManager");

    registry.Add<RewardedMultiplier>("RewardedMultiplier");
    registry.Add<RewardedMultiplierCore>("RewardedMultiplierCore");
    registry.Add<RewardedMultiplierUIController>("RewardedMultiplierUIController");
    registry.Add<AdsRewardedController>("AdsRewardedController");

    // These classes live in several `Tarnholt` namespaces, for example `Complete` and `Lose`,
    // which the registered text leaves out. `Tarnholt::Manager::Lose::DeadUIManager` is entered as
    // plain "DeadUIManager".
    registry.Add<Tarnholt::Manager::CompleteFailUIManager>("CompleteFailUIManager");
    registry.Add<Tarnholt::Manager::Complete::LevelCompleteUIManager>("LevelCompleteUIManager");
    registry.Add<Tarnholt::Manager::Lose::DeadUIManager>("DeadUIManager");
    registry.Add<Tarnholt::Sablecrest::UI::CompleteRewardedMultiplierCommand>("CompleteRewardedMultiplierCommand");
    registry.Add<Tarnholt::Manager::Complete::CompleteRewardManager>("CompleteRewardManager");
    registry.Add<Tarnholt::Manager::Complete::CompleteStatManager>("CompleteStatManager");
    registry.Add<Tarnholt::Manager::Complete::CompleteButtonManager>("CompleteButtonManager");
    registry.Add<Tarnholt::Manager::Lose::FailDeadButtonManager>("FailDeadButtonManager");
}

}  // namespace Game
