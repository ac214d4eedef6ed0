/*
 * Turns the data of a clip's objects into a flat list of tracks with a curve for each driven axis.
 * ReadTracks hands ReadObject the tracks gathered so far, so an entry can copy from those above
 * it. ReadObject reads the options, lets ReadAxes make curves of the properties, then has
 * ApplyOptions adjust copied and own tracks alike. Problems go to the reader, and ReadAxes gives
 * up on a property when a step has raised the problem count.
 */
#include "engine/animation/TrackReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/animation/AnimatedField.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr int kAxisCount = 4;

/// The members of an object's entry that are not properties.
struct ObjectOptions {
    // ReadObject takes a member for an option if its name is listed here and for a property
    // otherwise, so a name added here can no longer be a property.
    static void Describe(Fields<ObjectOptions>& fields) {
        fields.Add("copy", &ObjectOptions::copy);
        fields.Add("mirror", &ObjectOptions::mirror);
        fields.Add("shift", &ObjectOptions::shift);
        fields.Add("times", &ObjectOptions::times);
        fields.Add("optional", &ObjectOptions::optional);
    }

    std::optional<std::string> copy;
    bool mirror = false;
    float shift = 0;
    float times = 1;
    bool optional = false;
};

/// The long form of a property's entry.
struct KeyOptions {
    static void Describe(Fields<KeyOptions>& fields) {
        fields.Add("keys", &KeyOptions::keys).Required();
        fields.Add("ease", &KeyOptions::ease);
        fields.Add("shift", &KeyOptions::shift);
        fields.Add("relative", &KeyOptions::relative);
    }

    Value keys;
    Interpolation ease = Interpolation::Smooth;
    float shift = 0;
    bool relative = false;
};

struct Key {
    float time = 0;
    Vec4 value{0};
    /// How many numbers were written. One stands for all axes.
    int width = 1;
    // Written as a bool. If the first key is one, the curves step, whatever the ease.
    bool isSwitch = false;
};

// Reads the values without their time. A single number or bool is spread over all four axes, so
// 0.5 becomes (0.5, 0.5, 0.5, 0.5) and ReadAxes can pick any axis from it.
Key ReadKey(float time, std::span<const Value> items, const Reader& reader) {
    Key key{time};
    if (items.empty() || items.size() > kAxisCount) {
        reader.Fail("expected one to four numbers, a colour or a bool");
    } else if (items.size() == 1 && items[0].Is<bool>()) {
        key.value = Vec4(items[0].As<bool>() ? 1.0F : 0.0F);
        key.isSwitch = true;
    } else if (items.size() == 1 && items[0].Is<std::string>()) {
        Color color;
        Codec<Color>::Read(color, items[0], reader);
        key = {time, {color.r, color.g, color.b, color.a}, kAxisCount};
    } else {
        key.width = static_cast<int>(items.size());
        for (int axis = 0; axis < key.width; ++axis) Codec<float>::Read(key.value[axis], items[axis], reader);
        if (key.width == 1) key.value = Vec4(key.value.x);
    }
    return key;
}

// The first item decides the form: a plain value or [1, 2, 3] is one key at time 0, a list of
// lists is keys that begin with their time. The result has at least one key even after a problem,
// as ReadAxes and Extend need.
std::vector<Key> ReadKeys(const Value& value, const Reader& reader) {
    const auto* list = value.If<ValueList>();
    if (!list) return {ReadKey(0, {&value, 1}, reader)};
    if (list->items.empty() || !list->items[0].Is<ValueList>()) return {ReadKey(0, list->items, reader)};

    std::vector<Key> keys;
    for (const Value& item : list->items) {
        const Reader place = reader.At(keys.size());
        const auto* entry = item.If<ValueList>();
        const auto time = entry && !entry->items.empty() ? entry->items[0].ToNumber() : std::nullopt;
        if (!time || *time < 0 || *time > 1 || (!keys.empty() && static_cast<float>(*time) <= keys.back().time)) {
            place.Expected("[time, value...] with a time from 0 to 1 that is later than the last", item);
            return {Key()};
        }
        keys.push_back(ReadKey(static_cast<float>(*time), std::span(entry->items).subspan(1), place));
    }
    return keys;
}

/// Adds the keys of the passes before and after, or level ones that bring a single pass to rest at both ends.
Curve Extend(std::vector<Vec2> keys, bool loop) {
    const Vec2 first = keys.front();
    const Vec2 last = keys.back();
    // Also covers a single key, so the code below has at least two.
    if (std::ranges::all_of(keys, [&](const Vec2& key) { return key.y == first.y; })) return Curve({first});
    if (!loop) {
        keys.insert(keys.begin(), {first.x - 1, first.y});
        keys.emplace_back(last.x + 1, last.y);
        return Curve(std::move(keys));
    }

    // Keys at both 0 and 1 are one moment. If they differ, as for a spin, each pass carries on from the last.
    Vec2 period{1, 0};
    if (first.x == 0 && last.x == 1) {
        period.y = last.y - first.y;
        // The last key would coincide with the first of the next pass. With 0 at time 0 and 360 at
        // time 1, the period is (1, 360), and the key left over yields 360 at 1 and 720 at 2.
        keys.pop_back();
    }
    constexpr int kKeysEachSide = 2;
    const auto count = static_cast<int>(keys.size());
    std::vector<Vec2> extended;
    for (int index = -kKeysEachSide; index < count + kKeysEachSide; ++index) {
        // The added count * kKeysEachSide keeps the dividend from being negative, so the division
        // rounds down. Keys at 0 and 0.5 get the passes -1, -1, 0, 0, 1, 1 and the times -1, -0.5,
        // 0, 0.5, 1, 1.5.
        const int pass = (index + count * kKeysEachSide) / count - kKeysEachSide;
        extended.push_back(keys[index - pass * count] + period * static_cast<float>(pass));
    }
    return Curve(std::move(extended));
}

bool IsMotion(std::string_view property) {
    return property == "position" || property == "rotation";
}

void ReadAxes(AnimationTrack& track, std::optional<int> only, const Value& value, bool loop, const Reader& reader) {
    const std::size_t problems = reader.ProblemCount();
    // The short form is the keys themselves; an entry with members replaces them below.
    KeyOptions options{value};
    if (value.Members()) Codec<KeyOptions>::Read(options, value, reader);
    if (reader.ProblemCount() != problems) return;
    const std::vector<Key> keys = ReadKeys(options.keys, reader);
    if (reader.ProblemCount() != problems) return;

    int width = std::ranges::max(keys, {}, &Key::width).width;
    // A named axis takes one number a key. A whole position or rotation needs three, since one
    // number does not stand for all its axes.
    if (only) {
        width = 1;
    } else if (IsMotion(track.property)) {
        width = Vec3::length();
    }
    for (const Key& key : keys) {
        const bool forAllAxes = key.width == 1 && !IsMotion(track.property);
        if (key.width != width && !forAllAxes) {
            return reader.Fail(fmt::format("the key at {} has {} values, expected {}", key.time, key.width, width));
        }
    }

    const Interpolation ease = keys.front().isSwitch ? Interpolation::Step : options.ease;
    // Axes outside this range stay as they are, so entries for single axes add up in one track and
    // override just their part of a copied one.
    const int end = only ? *only + 1 : width == 1 ? kAxisCount : width;
    for (int axis = only.value_or(0); axis < end; ++axis) {
        std::vector<Vec2> points;
        for (const Key& key : keys) points.emplace_back(key.time, key.value[axis]);
        track.axes[axis] =
            AnimationAxis{Extend(std::move(points), loop), ease, loop, options.shift, 1, options.relative};
    }
}

// A copied track already carries the shift and factor of its source, and these come on top: a
// shift of 0.1 copied with 0.5 makes 0.6, and mirroring a mirrored copy turns it back.
void ApplyOptions(AnimationTrack& track, const std::string& object, const ObjectOptions& options) {
    track.object = object;
    track.optional = options.optional;
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!track.axes[axis]) continue;
        track.axes[axis]->shift += options.shift;
        if (!IsMotion(track.property)) continue;
        // Swapping left and right turns a move along x round, and the rotations about the other two axes.
        const bool flips = options.mirror && (track.property == "position") == (axis == 0);
        // With mirror and times 2, a position's factor is multiplied by -2 on axis 0 and by 2 on
        // the others; a rotation's by 2 on axis 0 and by -2 on the others.
        track.axes[axis]->factor *= flips ? -options.times : options.times;
    }
}

std::vector<AnimationTrack> ReadObject(const std::string& object, const ValueMap& members, bool loop,
                                       const std::vector<AnimationTrack>& earlier, const Reader& reader) {
    const Description& description = DescriptionOf<ObjectOptions>();
    ObjectOptions options;
    for (const ValueEntry& member : members) {
        const auto& name = member.key.As<std::string>();
        // Options get a pass of their own because the copy must be in place before the properties
        // that override it, wherever it stands in the entry.
        if (const Field* field = description.FindField(name)) field->Read(&options, member.value, reader.At(name));
    }

    std::vector<AnimationTrack> tracks;
    if (options.copy) {
        std::ranges::copy_if(earlier, std::back_inserter(tracks),
                             [&](const AnimationTrack& track) { return track.object == *options.copy; });
        if (tracks.empty()) reader.Fail(fmt::format(R"(no tracks for "{}" stand above to copy)", *options.copy));
    }
    for (const ValueEntry& member : members) {
        const auto& name = member.key.As<std::string>();
        if (description.FindField(name)) continue;
        std::string_view property = name;
        const std::optional<int> axis = TakeAxis(property);
        auto track = std::ranges::find(tracks, property, &AnimationTrack::property);
        if (track == tracks.end()) track = tracks.insert(track, AnimationTrack{object, std::string(property)});
        ReadAxes(*track, axis, member.value, loop, reader.At(name));
    }
    for (AnimationTrack& track : tracks) ApplyOptions(track, object, options);
    return tracks;
}

}  // namespace

std::vector<AnimationTrack> ReadTracks(const ValueMap& objects, bool loop, const Reader& reader) {
    std::vector<AnimationTrack> tracks;
    for (const ValueEntry& entry : objects) {
        const auto& object = entry.key.As<std::string>();
        const Reader place = reader.At(object);
        if (const ValueMap* members = entry.value.Members()) {
            std::ranges::move(ReadObject(object, *members, loop, tracks, place), std::back_inserter(tracks));
        } else {
            place.Expected("an object of properties", entry.value);
        }
    }
    return tracks;
}

}  // namespace Engine
