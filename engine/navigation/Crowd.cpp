#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/SystemClock.h"

namespace Engine {
namespace {

constexpr int kLeastCapacity = 64;
/// Detour considers only the first 32 agents in the cells of its grid that are in reach, near or not. So this, which
/// sizes the cells, and the reach are both small: else agents in a horde overlook those that they touch.
constexpr float kGridRadius = 0.25F;
/// Places in the crowd for each agent. Detour's grid has room by the place, and large agents cover many cells.
constexpr int kPlacesPerAgent = 2;
// How far an agent looks for neighbours and for shortcuts, in its own radii.
constexpr float kNeighbourRadii = 4;
constexpr float kShortcutRadii = 30;
/// Detour slows an agent down within so many of its radii of the end.
constexpr float kSlowDownRadii = 2;
constexpr float kAvoidanceSeconds = 1;
constexpr unsigned char kAvoidanceDepth = 3;
/// Places this near are one.
constexpr float kSamePlace = 0.02F;
/// How far inside its stopping distance an agent aims to stand, so that callers who compare the two agree.
constexpr float kStoppingMargin = 0.15F;
/// How fast, in metres a second, an agent edges on when another blocks its way.
constexpr float kEdgingSpeed = 0.5F;
/// A neighbour blocks the way when it is within so many times their two radii, and ahead by at least this cosine.
constexpr float kBlockingReach = 1.1F;
constexpr float kBlockingCosine = 0.6F;

Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// The speed that the neighbours just ahead allow. Without it the back of a horde presses the front into one spot.
float QueueSpeed(dtCrowd& crowd, const dtCrowdAgent& walker, float speed) {
    const Vec3 ahead = Normalized(Flat(glm::make_vec3(walker.dvel)));
    for (int i = 0; i < walker.nneis; ++i) {
        const dtCrowdAgent& other = *crowd.getAgent(walker.neis[i].idx);
        const Vec3 offset = Flat(glm::make_vec3(other.npos) - glm::make_vec3(walker.npos));
        const float distance = glm::length(offset);
        if (distance > (walker.params.radius + other.params.radius) * kBlockingReach) continue;
        if (glm::dot(offset, ahead) <= distance * kBlockingCosine) continue;
        speed = std::min(speed, std::max(glm::dot(glm::make_vec3(other.vel), ahead), kEdgingSpeed));
    }
    return speed;
}

/// Whether a neighbour comes nearer than their two radii within the avoidance's horizon, at the speeds that the two
/// have. Avoidance among those that walk side by side would pick, among its samples, one that is a little off the way.
bool AnyInTheWay(dtCrowd& crowd, const dtCrowdAgent& walker) {
    for (int i = 0; i < walker.nneis; ++i) {
        const dtCrowdAgent& other = *crowd.getAgent(walker.neis[i].idx);
        const Vec3 offset = Flat(glm::make_vec3(other.npos) - glm::make_vec3(walker.npos));
        const Vec3 closing = Flat(glm::make_vec3(walker.vel) - glm::make_vec3(other.vel));
        const float reach = walker.params.radius + other.params.radius;
        const float soonest =
            glm::dot(closing, closing) > 0
                ? std::clamp(glm::dot(offset, closing) / glm::dot(closing, closing), 0.0F, kAvoidanceSeconds)
                : 0.0F;
        if (glm::length(offset - closing * soonest) < reach) return true;
    }
    return false;
}

}  // namespace

Crowd::Crowd() : _onUpdate(Slot<FrameLoop>().On(Phase::Agents).Connect([this] { Update(); })) {}

void Crowd::WalkOn(std::shared_ptr<DetourMesh> mesh, Handle surface) {
    for (NavMeshAgent* agent : _agents) Lift(*agent);
    _native.reset();
    _mesh = std::move(mesh);
    _surface = surface;
}

void Crowd::Remove(NavMeshAgent& agent) {
    Lift(agent);
    std::erase(_agents, &agent);
}

void Crowd::Lift(NavMeshAgent& agent) {
    Unplace(agent);
    agent._destination.reset();
}

bool Crowd::Send(NavMeshAgent& agent, const Vec3& destination) {
    if (!Prepare()) return false;
    Place(agent);
    if (agent._destination && glm::distance(*agent._destination, destination) < kSamePlace) return true;
    agent._destination = destination;
    Plan(agent);
    return true;
}

float Crowd::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent._destination || agent._place == NavMeshAgent::kNotPlaced) return 0;
    const dtPathCorridor& corridor = Walker(agent).corridor;
    return LengthOf(_mesh->Straighten(glm::make_vec3(corridor.getPos()), glm::make_vec3(corridor.getTarget()),
                                      {corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())}));
}

Vec3 Crowd::Velocity(const NavMeshAgent& agent) const {
    return agent._place == NavMeshAgent::kNotPlaced ? Vec3(0) : glm::make_vec3(Walker(agent).vel);
}

void Crowd::Update() {
    if (!Prepare() || Time::Delta() <= 0) return;
    for (NavMeshAgent* agent : _agents) {
        Place(*agent);
        Steer(*agent);
    }
    const auto start = ThreadProcessorTime();
    _native->update(Time::Delta(), nullptr);
    _timeInUpdates += ThreadProcessorTime() - start;
    for (NavMeshAgent* agent : _agents) MoveObject(*agent);
}

bool Crowd::Prepare() {
    if (_mesh && !_surface) WalkOn(nullptr, {});
    if (!_mesh) return false;
    const int needed = static_cast<int>(_agents.size()) * kPlacesPerAgent;
    if (_native && _native->getAgentCount() >= needed) return true;

    for (NavMeshAgent* agent : _agents) Unplace(*agent);
    _native = std::make_unique<dtCrowd>();
    if (!_native->init(std::max(kLeastCapacity, 2 * needed), kGridRadius, &_mesh->Native())) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *_native->getObstacleAvoidanceParams(0);
    avoidance.horizTime = kAvoidanceSeconds;
    avoidance.adaptiveDepth = kAvoidanceDepth;
    _native->setObstacleAvoidanceParams(0, &avoidance);
    for (NavMeshAgent* agent : _agents) {
        if (agent->_destination) Place(*agent);
    }
    return true;
}

void Crowd::Place(NavMeshAgent& agent) {
    const Vec3 position = agent.Owner().Position();
    if (agent._place != NavMeshAgent::kNotPlaced && glm::distance(position, agent._lastPosition) < kSamePlace) return;
    Unplace(agent);
    const DetourMesh::Place place = _mesh->Nearest(position);
    const dtCrowdAgentParams untilSteered{};
    agent._place = _native->addAgent(&place.point.x, &untilSteered);
    agent._lastPosition = position;
    if (agent._destination) Plan(agent);
}

void Crowd::Unplace(NavMeshAgent& agent) {
    if (agent._place != NavMeshAgent::kNotPlaced) _native->removeAgent(agent._place);
    agent._place = NavMeshAgent::kNotPlaced;
    agent._standingAt.reset();
}

// Detour's own requests are answered some frames later; callers ask for the remaining distance at once.
void Crowd::Plan(NavMeshAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    const DetourMesh::Route route = _mesh->FindRoute({walker.corridor.getFirstPoly(), glm::make_vec3(walker.npos)},
                                                     _mesh->Nearest(*agent._destination));
    walker.corridor.setCorridor(&route.end.point.x, route.polygons.data(), route.count);
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = route.end.polygon;
    dtVcopy(walker.targetPos, &route.end.point.x);
}

void Crowd::Steer(NavMeshAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    // The speed and the flags follow, once the agent's way is known; the rest is Detour's plain zero.
    walker.params = {};
    walker.params.radius = agent.radius;
    walker.params.height = agent.height;
    walker.params.maxAcceleration = agent.acceleration;
    walker.params.collisionQueryRange = agent.radius * kNeighbourRadii;
    walker.params.pathOptimizationRange = agent.radius * kShortcutRadii;

    const float remaining = RemainingDistance(agent);
    const float toGo = remaining - std::max(agent.stoppingDistance - kStoppingMargin, 0.0F);
    if (toGo <= kSamePlace || (agent._standingAt && remaining <= agent.stoppingDistance)) {
        const bool atTheEnd = agent._destination && remaining <= kSamePlace;
        agent._standingAt = glm::make_vec3(atTheEnd ? walker.corridor.getTarget() : walker.npos);
        dtVset(walker.vel, 0, 0, 0);
        return;
    }

    agent._standingAt.reset();
    // It brakes with half its acceleration, in place of Detour's slowing down, which never quite arrives.
    const float speed = std::min(
        {QueueSpeed(*_native, walker, agent.speed), std::sqrt(agent.acceleration * toGo), toGo / Time::Delta()});
    const float slowDown = std::min(remaining / (agent.radius * kSlowDownRadii), 1.0F);
    walker.params.maxSpeed = std::max(speed, 0.0F) / slowDown;
    walker.params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance also shies from walls, so an agent that is alone, nearly there or in nobody's way goes without.
    if (slowDown == 1 && speed > 0 && AnyInTheWay(*_native, walker)) {
        walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void Crowd::HoldGround(NavMeshAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    const Vec3 pushedTo = glm::make_vec3(walker.npos);
    Vec3 place = *agent._standingAt;
    if (place == pushedTo) return;

    // One that has stopped short of its goal shuffles aside or back, or all who come later would stand within it.
    const Vec3 goal = glm::make_vec3(walker.corridor.getTarget());
    const float gap = glm::distance(place, goal);
    if (agent._destination && gap > agent.radius) {
        place = goal + Normalized(pushedTo - goal) * std::max(gap, glm::distance(pushedTo, goal));
    }
    walker.corridor.movePosition(&place.x, &_mesh->Query(), _native->getFilter(0));
    dtVcopy(walker.npos, walker.corridor.getPos());
}

void Crowd::MoveObject(NavMeshAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    if (agent._standingAt) HoldGround(agent);
    SceneObject& object = agent.Owner();
    const Vec3 position = glm::make_vec3(walker.npos);
    if (std::exchange(agent._lastPosition, position) != position) object.SetPosition(position);

    // Where it wants to go steadies the heading of one that is jostled.
    const Vec3 heading = Normalized(Flat(glm::make_vec3(walker.vel) + glm::make_vec3(walker.dvel)));
    if (!agent.updateRotation || agent._standingAt || heading == Vec3(0)) return;
    const float yaw = object.EulerAngles().y;
    const float mostTurn = std::abs(agent.angularSpeed) * Time::Delta();
    const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(heading.x, heading.z)));
    object.SetRotation(AngleAxis(yaw + std::clamp(turn, -mostTurn, mostTurn), kUp));
}

dtCrowdAgent& Crowd::Walker(const NavMeshAgent& agent) const {
    return *_native->getEditableAgent(agent._place);
}

}  // namespace Engine
