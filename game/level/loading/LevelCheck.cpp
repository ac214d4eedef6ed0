/*
 * Checks that a level can be won and reports what it finds through a reader. CheckLevel looks at
 * the stage lists first, because the later steps index them, then hands the level and its
 * navigation mesh to a Rehearsal. That walks from stage to stage and, only if this raised no
 * problem, works out where the zombies of the spawn points come to rest and tests those places
 * against the range in which the player can aim. The player rig and zombies made for this hang
 * under one inactive object, which is destroyed with the rehearsal.
 */
#include "game/level/loading/LevelCheck.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Template.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/player/MouseLook.h"
#include "game/level/run/Level.h"
#include "game/level/zombies/SpawnPoint.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombiesSO.h"
#include "game/shared/Checks.h"
#include "game/shared/Rotations.h"
#include "game/shared/Tags.h"

namespace Game {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec3;

constexpr std::string_view kPlayerRig = "player/Player";
/// Any farther from the mesh, and the player would never count as having arrived.
constexpr float kMeshTolerance = 0.35F;
/// Zombies that stand side by side spread by about this many degrees.
constexpr float kCrowdMargin = 15;
/// Above the ground: the lowest that a player has to aim, at a crawler or a dog.
constexpr float kLowestTarget = 0.3F;
// Seconds of game time that one step of the simulation in Chase covers. A smaller step follows the
// moving player more closely but costs more path searches.
constexpr float kChaseStep = 0.25F;

/// The point so far along a path; its end for any greater distance.
Vec3 Along(const Engine::NavPath& path, float distance) {
    // The path needs at least one corner. With corners 0, 3 and 7 along a line and a distance of
    // 5, the second leg uses up 3 and the result lies 2 beyond the middle corner. A negative
    // distance gives the first corner, which Chase relies on.
    Vec3 point = path.corners.front();
    for (const Vec3& corner : path.corners) {
        const float leg = glm::distance(point, corner);
        if (leg > distance) return Engine::MoveTowards(point, corner, std::max(distance, 0.0F));
        distance -= leg;
        point = corner;
    }
    return point;
}

// Adds a parent before its children and keeps the order of the children. CheckPatrol takes this
// order as the order of the patrol, so it matters here.
void CollectTracks(const SceneObject& object, std::vector<const SceneObject*>& tracks) {
    if (object.HasTag(Tags::kTrack)) tracks.push_back(&object);
    for (const SceneObject* child : object.Children()) CollectTracks(*child, tracks);
}

/// Plays each stage through on paper, with the real player rig and zombies, made where they never come to life.
class Rehearsal {
public:
    Rehearsal(const LevelManager& level, const Engine::NavMesh& mesh, const Engine::Reader& reader)
        : _level(level), _mesh(mesh), _reader(reader) {
        // Must come before anything is instantiated under it: the inactive parent is what keeps
        // the rig and the zombies from coming to life.
        _wings->SetActive(false);
    }
    ~Rehearsal() { _wings->Destroy(); }

    void Run() {
        const Ref<SceneObject> rig = Engine::LoadAsset<Engine::Template>(kPlayerRig)->Instantiate(_wings);
        _look = rig->GetComponent<MouseLook>();
        _playerSpeed = rig->GetComponent<Engine::NavMeshAgent>()->speed;

        // Stage problems are told apart from earlier ones by this count. The spawn point checks
        // search paths between stages and would give misleading results if those were broken, so
        // they are skipped after any new problem.
        const std::size_t before = _reader.ProblemCount();
        // The first stage is compared with itself, so the loop needs no special case for it.
        const SceneObject* previous = _level.levelStages.front().Get();
        for (const Ref<SceneObject>& stage : _level.levelStages) {
            if (IsOnMesh(*stage)) Connects(*previous, *stage);
            previous = stage.Get();
        }
        if (_reader.ProblemCount() > before) return;
        for (const Ref<SpawnPoint>& point : _level.SpawnPoints()) CheckSpawnPoint(*point);
    }

private:
    bool IsOnMesh(const SceneObject& point) const {
        if (_mesh.NearestPoint(point.Position(), kMeshTolerance)) return true;
        _reader.Fail(fmt::format("{} is not on the navigation mesh", Named(point)));
        return false;
    }

    bool Connects(const SceneObject& from, const SceneObject& to) const {
        if (_mesh.FindPath(from.Position(), to.Position()).complete) return true;
        _reader.Fail(fmt::format("there is no path from {} to {}", Named(from), Named(to)));
        return false;
    }

    static std::string Named(const SceneObject& point) {
        const Vec3 at = point.Position();
        return fmt::format("\"{}\" at [{:.1f}, {:.1f}, {:.1f}]", point.Name(), at.x, at.y, at.z);
    }

    // Stops at the first kind of zombie that fails, so that one badly placed point does not repeat
    // much the same message for each of its candidates. A candidate without a Zombie or an agent
    // is passed over.
    void CheckSpawnPoint(const SpawnPoint& point) const {
        const int stage = point.Stage();
        // Has to precede the uses of the stage as an index, here and in Chase and CanAimAt.
        if (stage < 0 || stage >= std::ssize(_level.levelStages)) {
            return _reader.Fail(fmt::format("{} is of stage {}, which the level lacks", Named(point.Owner()), stage));
        }
        if (!IsOnMesh(point.Owner()) || !Connects(point.Owner(), *_level.levelStages[stage])) return;
        for (const Ref<Engine::Template>& kind : point.Candidates()) {
            const Ref<Zombie> zombie = kind->Instantiate(_wings)->GetComponent<Zombie>();
            if (!zombie || !zombie->GetComponent<Engine::NavMeshAgent>()) continue;
            if (!(zombie->isSlenderman ? CheckPatrol(point, *zombie) : CheckChases(point, *zombie))) return;
        }
    }

    bool CheckChases(const SpawnPoint& point, const Zombie& zombie) const {
        const ZombiesSO& catalogue = *point.ZombiesSO();
        const auto agent = zombie.GetComponent<Engine::NavMeshAgent>();
        const auto restsInView = [&](float speed, float delay) {
            const Vec3 rest = Chase(point.Stage(), point.Owner().Position(), speed, agent->stoppingDistance, delay);
            return CanAimAt(point.Stage(), rest, point.Owner());
        };
        // Each as fast and as early as it can be, and then one that appears when the player already stands there.
        float delay = 0;
        for (const bool runs : point.Runners()) {
            const float base = runs ? catalogue.runnerSpeed : catalogue.walkerSpeed;
            // A dog goes by its agent's own speed, whatever the runner flag says; the others get
            // the catalogue speed plus the full spread. With a shortest interval of 2, the first
            // three zombies are tried with delays of 0, 2 and 4.
            if (!restsInView(zombie.isDog ? agent->speed : base + Zombie::kSpeedSpread, delay)) return false;
            delay += point.ShortestInterval();
        }
        return restsInView(0, 0);
    }

    bool CheckPatrol(const SpawnPoint& point, const Zombie& zombie) const {
        std::vector<const SceneObject*> tracks;
        CollectTracks(_level.Owner(), tracks);
        if (tracks.empty()) {
            _reader.Fail(fmt::format("the boss of {} needs an object tagged \"Track\"", Named(point.Owner())));
            return false;
        }
        // It never walks to the first track: turning towards that one begins the hunt.
        const SceneObject* last = &point.Owner();
        // Dropping the first track is possible because the list is known not to be empty. With a
        // single track the loop does nothing, and the hunt below starts from the spawn point.
        for (const SceneObject* track : std::span(tracks).subspan(1)) {
            if (!IsOnMesh(*track) || !Connects(*last, *track)) return false;
            if (!CanAimAt(point.Stage(), track->Position(), point.Owner())) return false;
            last = track;
        }
        const float reach = zombie.GetComponent<Engine::NavMeshAgent>()->stoppingDistance;
        return CanAimAt(point.Stage(), Chase(point.Stage(), last->Position(), 0, reach, 0), point.Owner());
    }

    /// Where a zombie ends up that appears so many seconds after its stage was called, while the player walks there.
    Vec3 Chase(int stage, Vec3 position, float speed, float reach, float delay) const {
        const Vec3 goal = _level.levelStages[stage]->Position();
        // The first stage has none before it, so its walk has no length and the loop below covers
        // just the pause before the player sets off.
        const Engine::NavPath walk = _mesh.FindPath(_level.levelStages[std::max(stage - 1, 0)]->Position(), goal);
        const auto approach = [&](const Vec3& player, float stride) {
            const Engine::NavPath path = _mesh.FindPath(position, player);
            // Stops short of the player by the stopping distance. If the zombie is already closer,
            // the stride turns negative and Along leaves it at the start of its path; without a
            // path it stays where it is.
            if (!path.corners.empty()) position = Along(path, std::min(stride, path.Length() - reach));
        };
        const float step = kChaseStep * _playerSpeed;
        // Negative while the player still waits. With a pause of 2, a delay of 0.5 and a player
        // speed of 4, it starts at -6 and grows by 1 a step, so the zombie gets six steps towards
        // a standing player before the walk begins.
        const float start = (delay - LevelRun::kStagePauseSeconds) * _playerSpeed;
        // A speed of 0 skips the pursuit and leaves only the final approach, as for a zombie that
        // appears after the player has arrived.
        for (float walked = start; speed > 0 && walked < walk.Length(); walked += step) {
            approach(Along(walk, walked), speed * kChaseStep);
        }
        // The player stands still from here on, so the rest of the way needs no steps.
        approach(goal, std::numeric_limits<float>::max());
        return position;
    }

    bool CanAimAt(int stage, const Vec3& rest, const SceneObject& spawnPoint) const {
        const Vec3 player = _level.levelStages[stage]->Position();
        // Runs from the player's eyes to a low target at the resting place. With eyes at 1.5 and a
        // zombie 4 away, it drops by 1.2, a pitch of about 17 degrees; at a distance of 1 the
        // pitch is already about 50.
        const Vec3 sight = rest + Engine::kUp * (kLowestTarget - _look->EyeHeight()) - player;
        // Measured from the direction of the stage's look-at point, not from the world's axes.
        const float yaw = Engine::DeltaAngle(YawOf(_level.lookAtPoint[stage]->Position() - player), YawOf(sight));
        // The sign is turned so that looking down is positive. In the test below, lookRangeDown is
        // the lower limit and lookRangeUp the upper one.
        const float pitch = glm::degrees(std::atan2(-sight.y, std::hypot(sight.x, sight.z)));
        const float widest = _look->lookRangeLeftRight - kCrowdMargin;
        if (std::abs(yaw) <= widest && pitch >= _look->lookRangeDown && pitch <= _look->lookRangeUp) return true;
        _reader.Fail(fmt::format(
            "a zombie of {} can come to rest at [{:.1f}, {:.1f}, {:.1f}], at yaw {:.0f} and pitch {:.0f} from stage "
            "{}, "
            "where the player cannot aim: keep within a yaw of {} and a pitch of {} to {}, and off the player's way",
            Named(spawnPoint), rest.x, rest.y, rest.z, yaw, pitch, stage, widest, _look->lookRangeDown,
            _look->lookRangeUp));
        return false;
    }

    // References only: the level, the mesh and the reader must outlive the rehearsal.
    const LevelManager& _level;
    const Engine::NavMesh& _mesh;
    const Engine::Reader& _reader;
    Ref<SceneObject> _wings = SceneObject::Create("Wings");
    Ref<MouseLook> _look;
    float _playerSpeed = 0;
};

}  // namespace

// LevelManager also calls this when a level is created, so it must work without a mesh or a
// player. Both lists are indexed by the same stage number, hence the equal sizes.
bool CheckStageLists(const LevelManager& level, const Engine::Reader& reader) {
    if (level.levelStages.empty() || std::ranges::count(level.levelStages, Ref<SceneObject>()) > 0) {
        reader.At("levelStages").Fail("needs at least one stage point, and no empty entry");
        return false;
    }
    if (level.lookAtPoint.size() != level.levelStages.size() ||
        std::ranges::count(level.lookAtPoint, Ref<SceneObject>()) > 0) {
        reader.At("lookAtPoint").Fail("needs one point for each stage");
        return false;
    }
    return true;
}

void CheckLevel(const LevelManager& level, const Engine::Reader& reader) {
    Checks::NeedsTag(level.Owner(), Tags::kLevelManager, reader);
    if (!CheckStageLists(level, reader)) return;
    // An empty list is filled from the children when the level is built, so a difference points to
    // a list written out in the data.
    if (level.SpawnPoints().size() != level.Owner().GetComponentsInChildren<SpawnPoint>().size()) {
        return reader.At("_zombies").Fail("must list every spawn point of the level, or be left out");
    }
    const auto surface = Checks::Needs<Engine::NavMeshSurface>(level.Owner(), reader);
    if (!surface || !surface->Mesh()) return;
    // A mistake in the rig or in a zombie's template becomes a problem of this level instead of
    // ending the whole check. The rehearsal is destroyed on the way out, and its objects with it.
    try {
        Rehearsal(level, *surface->Mesh(), reader).Run();
    } catch (const Engine::DataError&) {
        reader.Fail("cannot be checked until the player rig and its zombies are free of mistakes");
    }
}

}  // namespace Game
