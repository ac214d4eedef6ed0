#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/assets/Asset.h"
#include "engine/core/Value.h"

namespace Engine {

struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    /// From 0 to 1.
    float at = 0;
    /// "Method", "Component.Method" or either after an object path and a colon.
    std::string call;
    Value with;
};

/// Keyframes and events, timed in fractions of the clip's length. docs/animation.md describes its file.
class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// In seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// In the order of their times.
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    void OnLoad(const Reader& reader) override;

    float _length = 1;
    bool _loop = false;
    ValueMap _trackData;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine
