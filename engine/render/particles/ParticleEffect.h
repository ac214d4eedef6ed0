#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Curve.h"
#include "engine/render/Paint.h"

namespace Engine {

class Mesh;

/// In data: [least, most], or one number.
struct Interval {
    float min = 0;
    float max = 0;
};

template <>
struct Codec<Interval> {
    static void Read(Interval& target, const Value& value, const Reader& reader);
    static Value Write(const Interval& source);
};

enum class ParticleShape : std::uint8_t { Disc, Glow, Square, Star, Ring };

/// One kind of particle in an effect. docs/meshes.md says what each member means.
struct Emitter {
    static void Describe(Fields<Emitter>& fields);

    int count = 0;
    float rate = 0;
    float delay = 0;
    std::optional<float> duration;

    Vec3 position;
    Vec3 box;
    Vec3 direction = kForward;
    float spread = 0;
    Interval speed;
    Interval lifetime{1, 1};
    Interval spin;
    float gravity = 0;
    float drag = 0;
    std::optional<float> floor;
    bool local = false;

    ParticleShape shape = ParticleShape::Disc;
    Ref<Mesh> mesh;
    Interval size{1, 1};
    Curve sizeOverLife{{{0, 1}}};
    float stretch = 0;
    std::vector<Paint> colors{kWhite};
    std::optional<Paint> endColor;
    Curve alpha{{{0, 1}}};
    float additive = 0;
};

/// What a `ParticleSystem` plays: an explosion, say, is a flash, fire, smoke and debris.
class ParticleEffect : public Asset {
public:
    static constexpr int kUsualLimit = 128;

    static void Describe(Fields<ParticleEffect>& fields);

    std::vector<Emitter> emitters;
    /// No more are emitted while one system has so many.
    int maxParticles = kUsualLimit;

private:
    void OnLoad(const Reader& reader) override;
};

}  // namespace Engine
