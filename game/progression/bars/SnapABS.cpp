/*
 * Slides a panel along one axis so that a chosen member comes to the centre. The choice is an
 * index, clamped to the members, and the panel's offset is worked out from it and the spacing of
 * the first two members. A move either sets that offset at once or, in `AutoSnap`, approaches it a
 * little each frame until the steps become too small to matter.
 */
#include "game/progression/bars/SnapABS.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/AnchoredRect.h"

namespace Game {

void SnapABS::Describe(Engine::Fields<SnapABS>& fields) {
    fields.Add("_scrollPanel", &SnapABS::_scrollPanel).Required();
    fields.Add("_center", &SnapABS::_center).Required();
    fields.Add("_gos", &SnapABS::_gos);
    fields.Add("isVertical", &SnapABS::_isVertical);

    fields.Method("Setup", &SnapABS::Setup);
    fields.Method("MoveToTargetIndex", &SnapABS::MoveToTargetIndex);
    fields.Method("MoveWithIndex", &SnapABS::MoveWithIndex);
    fields.Method("MoveWithSmoothless", &SnapABS::MoveWithSmoothless);
}

void SnapABS::Setup(int memberCount) {
    _memberCount = memberCount;
}

void SnapABS::AddMember(const Engine::Ref<Engine::AnchoredRect>& newMember) {
    _gos.push_back(newMember);
    // This replaces any smaller count given to `Setup`, so a limit has to be set again after
    // adding.
    _memberCount = static_cast<int>(_gos.size());
}

void SnapABS::SetButtonNum(int value) {
    // The lower bound is applied last, so an empty strip, whose last index is -1, still gives 0.
    _minButtonNum = std::max(0, std::min(value, LastIndex()));
}

void SnapABS::MoveWithSmoothless(int targetIndex) {
    SetButtonNum(targetIndex);
    SetOffset(TargetOffset());
}

int SnapABS::FindMinDistance() const {
    int nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (int index = 0; index <= LastIndex() && index < std::ssize(_gos); ++index) {
        const Engine::SceneObject& member = _gos[index]->Owner();
        if (!member.ActiveSelf()) break;
        const float distance = std::abs(_center->Position()[Axis()] - member.Position()[Axis()]);
        // Of two members equally far away, the earlier one is kept.
        if (distance >= least) continue;
        least = distance;
        nearest = index;
    }
    return nearest;
}

bool SnapABS::Glide(float speed, float reachStop) const {
    // Standing still because game time does is not having arrived.
    if (Engine::Time::Delta() == 0) return true;
    const float before = _scrollPanel->AnchoredPosition()[Axis()];
    const float after = Engine::Lerp(before, TargetOffset(), Engine::Time::Delta() * speed);
    SetOffset(after);
    // Each step is a share of what remains, so the panel slows down as it nears the target. At
    // speed 8 and a frame of 0.02 seconds that share is 0.16, and a `reachStop` of 0.01 ends the
    // glide with about 0.06 left.
    return std::abs(after - before) >= reachStop;
}

float SnapABS::TargetOffset() const {
    if (_gos.size() < 2) return 0;
    const float spacing = std::abs(_gos[1]->AnchoredPosition()[Axis()] - _gos[0]->AnchoredPosition()[Axis()]);
    // The panel moves against the member's direction: with a spacing of 200, member 3 is centred
    // at -600.
    return -static_cast<float>(_minButtonNum) * spacing;
}

void SnapABS::SetOffset(float offset) const {
    Engine::Vec2 position = _scrollPanel->AnchoredPosition();
    position[Axis()] = offset;
    _scrollPanel->SetAnchoredPosition(position);
}

void AutoSnap::Describe(Engine::Fields<AutoSnap>& fields) {
    fields.Base<SnapABS>();
    fields.Add("moveSpeed", &AutoSnap::_moveSpeed);
    fields.Add("reachStop", &AutoSnap::_reachStop);
}

void AutoSnap::MoveToTargetIndex(int value) {
    SnapABS::MoveToTargetIndex(value);
    _isActive = true;
}

}  // namespace Game
