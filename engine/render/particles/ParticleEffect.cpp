/*
 * Reads particle effects from data and refuses some that could not be played. Describe ties names
 * in the data to members, an Interval is read by its own codec from a number or a pair, and OnLoad
 * then checks the limits that ParticleSystem and DrawList count on while particles are made and
 * drawn.
 */
#include "engine/render/particles/ParticleEffect.h"

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr int kHighestLimit = 10'000;

}  // namespace

void Codec<Interval>::Read(Interval& target, const Value& value, const Reader& reader) {
    Vec2 ends;
    // One number sets both ends, so 3 becomes 3 to 3. Write gives a pair even then, which reads
    // back as the same interval.
    if (const auto number = value.ToNumber()) {
        ends = Vec2(static_cast<float>(*number));
    } else {
        Codec<Vec2>::Read(ends, value, reader);
    }
    target = {ends.x, ends.y};
}

Value Codec<Interval>::Write(const Interval& source) {
    return ToValue(Vec2(source.min, source.max));
}

void Emitter::Describe(Fields<Emitter>& fields) {
    fields.Add("count", &Emitter::count);
    fields.Add("rate", &Emitter::rate);
    fields.Add("delay", &Emitter::delay);
    fields.Add("duration", &Emitter::duration);
    fields.Add("position", &Emitter::position);
    fields.Add("box", &Emitter::box);
    fields.Add("direction", &Emitter::direction);
    fields.Add("spread", &Emitter::spread);
    fields.Add("speed", &Emitter::speed);
    fields.Add("lifetime", &Emitter::lifetime);
    fields.Add("spin", &Emitter::spin);
    fields.Add("gravity", &Emitter::gravity);
    fields.Add("drag", &Emitter::drag);
    fields.Add("floor", &Emitter::floor);
    fields.Add("local", &Emitter::local);
    fields.Add("shape", &Emitter::shape);
    fields.Add("mesh", &Emitter::mesh);
    fields.Add("size", &Emitter::size);
    fields.Add("sizeOverLife", &Emitter::sizeOverLife);
    fields.Add("stretch", &Emitter::stretch);
    fields.Add("colors", &Emitter::colors);
    fields.Add("endColor", &Emitter::endColor);
    fields.Add("alpha", &Emitter::alpha);
    fields.Add("additive", &Emitter::additive);
}

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields.Add("emitters", &ParticleEffect::emitters).Required();
    fields.Add("maxParticles", &ParticleEffect::maxParticles);
}

void ParticleEffect::OnLoad(const Reader& reader) {
    // Must be positive because ParticleSystem reserves room for that many. The message spells out
    // the value of kHighestLimit, so the two must change together.
    if (maxParticles < 1 || maxParticles > kHighestLimit) reader.Fail("maxParticles must be from 1 to 10000");
    const Reader list = reader.At("emitters");
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        const Emitter& emitter = emitters[index];
        if (emitter.count <= 0 && emitter.rate <= 0) list.At(index).Fail("an emitter needs a count or a rate");
        if (emitter.colors.empty()) list.At(index).Fail("an emitter needs a colour");
        // The ends are kept as written, so [3, 1] has its smaller value in max. A lifetime of 0
        // would make DrawList divide an age by 0.
        if (std::min(emitter.lifetime.min, emitter.lifetime.max) <= 0) list.At(index).Fail("lifetime must be above 0");
    }
}

}  // namespace Engine
