/*
 * Holds the settings of an agent and forwards its requests to the Crowd slot, passing itself
 * along. Enabling adds the agent there and disabling removes it; the crowd keeps a plain pointer,
 * so the two must stay paired.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/Crowd.h"

namespace Engine {

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed);
    fields.Add("acceleration", &NavMeshAgent::acceleration);
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
    fields.Add("radius", &NavMeshAgent::radius);
    fields.Add("height", &NavMeshAgent::height);
    fields.Add("updateRotation", &NavMeshAgent::updateRotation);
}

bool NavMeshAgent::SetDestination(const Vec3& destination) {
    // The order matters: an agent that is off is not in the crowd's list, so Send must not be
    // reached for it.
    return IsActiveAndEnabled() && Slot<Crowd>().Send(*this, destination);
}

float NavMeshAgent::RemainingDistance() const {
    return Slot<Crowd>().RemainingDistance(*this);
}

Vec3 NavMeshAgent::Velocity() const {
    return Slot<Crowd>().Velocity(*this);
}

std::chrono::nanoseconds NavMeshAgent::TimeInCrowdUpdates() {
    return Slot<Crowd>().TimeInUpdates();
}

void NavMeshAgent::OnEnable() {
    Slot<Crowd>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Slot<Crowd>().Remove(*this);
}

void NavMeshAgent::Check(const Reader& reader) {
    // Zero is refused along with negative numbers.
    if (radius <= 0) reader.At("radius").Fail("expected a length above 0");
    if (acceleration <= 0) reader.At("acceleration").Fail("expected a number above 0");
}

}  // namespace Engine
