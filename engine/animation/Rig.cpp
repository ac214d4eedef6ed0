/*
 * Writes clips onto the objects below a root. The constructor gives each animated property one
 * channel, shared by the clips, with a neutral value that stands for its rest. `Show` works out
 * the values of all channels, blends them with the held ones and writes them; `HoldPose` keeps the
 * last values as the start of the next fade. `_channels`, `_values` and `_held` are indexed alike.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vec4 Packed(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(const Vec4& packed) {
    Quat rotation;
    rotation.x = packed.x;
    rotation.y = packed.y;
    rotation.z = packed.z;
    rotation.w = packed.w;
    return rotation;
}

}  // namespace

Rig::Rig(SceneObject& root, const std::vector<const AnimationClip*>& clips, const Reader& reader) {
    std::vector<std::pair<const SceneObject*, std::string_view>> bound;
    for (const AnimationClip* clip : clips) {
        std::vector<BoundTrack>& tracks = _clips.emplace_back();
        // The empty list stays, so that a clip's index here matches the caller's.
        if (!clip) continue;
        const Reader place = reader.At(clip->Path());
        for (const AnimationTrack& track : clip->Tracks()) {
            SceneObject* object = root.Find(track.object).Get();
            if (!object) {
                if (!track.optional) place.Fail(fmt::format(R"(no object "{}" in "{}")", track.object, root.Name()));
                continue;
            }
            // The same property in two clips finds the same channel. The names are views into the
            // clips, needed only during construction.
            const decltype(bound)::value_type key{object, track.property};
            const auto index = static_cast<std::size_t>(std::ranges::find(bound, key) - bound.begin());
            if (index == bound.size()) {
                const std::optional<Channel> channel = Bind(*object, track.property, place);
                if (!channel) continue;
                bound.push_back(key);
                _channels.push_back(*channel);
                _values.push_back(channel->neutral);
                _held.push_back(channel->neutral);
            }
            tracks.push_back({&track, index});
        }
    }
}

// Position, rotation and scale are animated relative to the pose the object has now. Active and
// other fields hold plain values, with the present one as neutral.
std::optional<Rig::Channel> Rig::Bind(SceneObject& object, const std::string& property, const Reader& reader) {
    Channel channel{.object = &object};
    const Pose& rest = object.LocalPose();
    if (property == "position") {
        channel.kind = Kind::Position;
        channel.rest = Vec4(rest.position, 0);
    } else if (property == "rotation") {
        channel.kind = Kind::Rotation;
        channel.rest = Packed(rest.rotation);
    } else if (property == "scale") {
        channel.kind = Kind::Scale;
        channel.rest = Vec4(rest.scale, 0);
        // Scale is multiplied onto the rest, so 1 leaves it unchanged.
        channel.neutral = Vec4(1);
    } else if (property == "active") {
        channel.kind = Kind::Active;
        channel.neutral = Vec4(object.ActiveSelf() ? 1.0F : 0.0F);
    } else {
        std::optional<AnimatedField> field = AnimatedField::Find(object, property, reader);
        if (!field) return {};
        channel.neutral = field->Get();
        channel.field = static_cast<std::uint32_t>(_fields.size());
        _fields.push_back(std::move(*field));
    }
    return channel;
}

void Rig::HoldPose() {
    _held = _values;
}

void Rig::Show(std::size_t clip, float progress, float weight) {
    // Starting from neutral returns whatever this clip does not move to its rest.
    for (std::size_t i = 0; i < _channels.size(); ++i) _values[i] = _channels[i].neutral;
    for (const auto& [track, index] : _clips[clip]) {
        Vec4& value = _values[index];
        for (int axis = 0; axis < Vec4::length(); ++axis) {
            const auto& source = track->axes[axis];
            // A relative curve adds to the neutral: 0.2 on a scale gives 1.2.
            if (source) value[axis] = source->Evaluate(progress) + (source->relative ? value[axis] : 0);
        }
    }
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        Vec4& value = _values[i];
        // Active switches at once, since there is nothing between on and off.
        if (weight < 1 && channel.kind != Kind::Active) {
            Vec4 gap = _held[i] - value;
            // Takes the short way round: from a held 350 to 10 degrees the gap is -20, so at half
            // weight the angle is 0 rather than 180.
            if (channel.kind == Kind::Rotation)
                gap = {DeltaAngle(0, gap.x), DeltaAngle(0, gap.y), DeltaAngle(0, gap.z), 0};
            value += gap * (1 - weight);
        }
        // The blended value stays in `_values`, so a fade cut short hands over the pose in view.
        Write(channel, value);
    }
}

void Rig::ShowRest() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        _values[i] = _channels[i].neutral;
        Write(_channels[i], _values[i]);
    }
}

void Rig::Write(const Channel& channel, const Vec4& value) const {
    SceneObject* target = channel.object.Get();
    if (!target) return;
    switch (channel.kind) {
        case Kind::Position: target->SetLocalPosition(Vec3(channel.rest) + Vec3(value)); break;
        case Kind::Rotation: target->SetLocalRotation(Unpacked(channel.rest) * FromEuler(value)); break;
        case Kind::Scale: target->SetLocalScale(Vec3(channel.rest) * Vec3(value)); break;
        // Rounds, so 0.4 is off and 0.5 is on.
        case Kind::Active: target->SetActive(std::lround(value.x) != 0); break;
        case Kind::Field:
            if (const AnimatedField& field = _fields[channel.field]; field.Target()) field.Set(value);
            break;
    }
}

}  // namespace Engine
