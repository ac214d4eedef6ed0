#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class AnchoredRect;
}

namespace Game {

/// A strip of evenly spaced members that comes to rest with one of them at its centre.
/// With the panel at 0, that is the first.
class SnapABS : public Engine::Component {
public:
    static void Describe(Engine::Fields<SnapABS>& fields);

    /// Only so many of the members can be moved to.
    virtual void Setup(int memberCount);
    virtual void AddMember(const Engine::Ref<Engine::AnchoredRect>& newMember);

    // Each stops at the first and the last member.
    virtual void MoveToTargetIndex(int value) { SetButtonNum(value); }
    virtual void MoveWithIndex(int value) { SetButtonNum(_minButtonNum + value); }
    /// Without a glide.
    virtual void MoveWithSmoothless(int targetIndex);

    /// The member that it rests on, or is on its way to.
    int ButtonNum() const { return _minButtonNum; }
    void SetButtonNum(int value);

protected:
    SnapABS() = default;

    void OnBuilt() override { _memberCount = static_cast<int>(_gos.size()); }

    int LastIndex() const { return _memberCount - 1; }
    /// The member nearest to the centre, of those before the first inactive one.
    int FindMinDistance() const;
    /// One frame's move towards the target. False once a move has become smaller than `reachStop`.
    bool Glide(float speed, float reachStop) const;

private:
    int Axis() const { return _isVertical ? 1 : 0; }
    float TargetOffset() const;
    void SetOffset(float offset) const;

    Engine::Ref<Engine::AnchoredRect> _scrollPanel;
    Engine::Ref<Engine::SceneObject> _center;
    std::vector<Engine::Ref<Engine::AnchoredRect>> _gos;
    bool _isVertical = false;
    int _memberCount = 0;
    int _minButtonNum = 0;
};

/// A strip that only code and buttons move.
class AutoSnap : public SnapABS {
public:
    static void Describe(Engine::Fields<AutoSnap>& fields);

    void MoveToTargetIndex(int value) override;

private:
    static constexpr float kDefaultMoveSpeed = 8;
    static constexpr float kDefaultReachStop = 0.01F;

    void OnUpdate() override { _isActive = _isActive && Glide(_moveSpeed, _reachStop); }

    bool _isActive = false;
    float _moveSpeed = kDefaultMoveSpeed;
    float _reachStop = kDefaultReachStop;
};

}  // namespace Game
