#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Some clips bound to one tree of objects: every property that any of them drives, with its rest value.
class Rig {
public:
    /// Takes what the properties are now as their rest, and reports the tracks that do not fit.
    /// A null clip stands for the rest pose.
    Rig(SceneObject& root, const std::vector<const AnimationClip*>& clips, const Reader& reader);

    /// Keeps the pose last shown, to fade from.
    void HoldPose();
    /// Shows a moment of the clip with that index: at a weight below 1, mixed with the held pose.
    void Show(std::size_t clip, float progress, float weight = 1);
    void ShowRest();

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// What each frame reads of a property, in one cache line: its values and a field's own part lie apart.
    struct alignas(64) Channel {
        Ref<SceneObject> object;
        Kind kind = Kind::Field;
        /// Of a field, its place among the rig's fields.
        std::uint32_t field = 0;
        /// The part of the rest pose that it moves from: a position, a scale, or a rotation's x, y, z and w.
        Vec4 rest{0};
        /// The value that leaves the property at rest.
        Vec4 neutral{0};
    };

    struct BoundTrack {
        const AnimationTrack* track;
        std::size_t channel;
    };

    std::optional<Channel> Bind(SceneObject& object, const std::string& property, const Reader& reader);
    void Write(const Channel& channel, const Vec4& value) const;

    std::vector<Channel> _channels;
    /// By channel: what was shown last, and the pose held to fade from.
    std::vector<Vec4> _values;
    std::vector<Vec4> _held;
    std::vector<AnimatedField> _fields;
    std::vector<std::vector<BoundTrack>> _clips;
};

}  // namespace Engine
