/*
 * Ties the names used in mesh data to the members of MeshPart and Repeat, and reads an extent from
 * one number or a vector. Choices that exclude each other and limits on copies are not checked
 * here but in Composer, when the mesh is built.
 */
#include "engine/render/mesh/MeshPart.h"

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"

namespace Engine {

// A plain 2 becomes (2, 2, 2); anything else is left to the codec of Vec3.
void Codec<Extent>::Read(Extent& target, const Value& value, const Reader& reader) {
    if (const auto number = value.ToNumber()) {
        target.value = Vec3(static_cast<float>(*number));
    } else {
        Codec<Vec3>::Read(target.value, value, reader);
    }
}

// The short form is not kept: a 2 that was read is written as a full vector.
Value Codec<Extent>::Write(const Extent& source) {
    return ToValue(source.value);
}

void Repeat::Describe(Fields<Repeat>& fields) {
    // Composer accepts only one of count, grid, ring and at away from its default.
    fields.Add("count", &Repeat::count);
    fields.Add("grid", &Repeat::grid);
    fields.Add("step", &Repeat::step);
    fields.Add("turn", &Repeat::turn);
    // Zero means no ring. Axis and arc matter only with one, while step also moves its copies on,
    // which makes a spiral.
    fields.Add("ring", &Repeat::ring);
    fields.Add("axis", &Repeat::axis);
    fields.Add("arc", &Repeat::arc);
    fields.Add("at", &Repeat::at);
    // These three scale noise that is seeded for each copy; at zero the copies stay exact.
    fields.Add("scatter", &Repeat::scatter);
    fields.Add("tumble", &Repeat::tumble);
    fields.Add("resize", &Repeat::resize);
}

void MeshPart::Describe(Fields<MeshPart>& fields) {
    // Exactly one of the nine from here to parts must be given, and an empty list counts as left
    // out.
    fields.Add("box", &MeshPart::box);
    fields.Add("wedge", &MeshPart::wedge);
    fields.Add("sphere", &MeshPart::sphere);
    fields.Add("plane", &MeshPart::plane);
    fields.Add("cylinder", &MeshPart::cylinder);
    fields.Add("lathe", &MeshPart::lathe);
    fields.Add("extrude", &MeshPart::extrude);
    fields.Add("mesh", &MeshPart::mesh);
    fields.Add("parts", &MeshPart::parts);
    fields.Add("sides", &MeshPart::sides);
    fields.Add("rings", &MeshPart::rings);
    fields.Add("cells", &MeshPart::cells);
    fields.Add("depth", &MeshPart::depth);
    fields.Add("bevel", &MeshPart::bevel);
    fields.Add("ridge", &MeshPart::ridge);
    fields.Add("axis", &MeshPart::axis);
    fields.Add("taper", &MeshPart::taper);
    fields.Add("shear", &MeshPart::shear);
    fields.Add("omit", &MeshPart::omit);
    fields.Add("jitter", &MeshPart::jitter);
    fields.Add("seed", &MeshPart::seed);
    fields.Add("color", &MeshPart::color);
    // Being optional, an explicit false differs from leaving it out: it stops what the group hands
    // down.
    fields.Add("smooth", &MeshPart::smooth);
    fields.Add("glow", &MeshPart::glow);
    fields.Add("vary", &MeshPart::vary);
    fields.Add("colors", &MeshPart::colors);
    fields.Add("gradient", &MeshPart::gradient);
    fields.Add("top", &MeshPart::top);
    fields.Add("tint", &MeshPart::tint);
    fields.Add("recolor", &MeshPart::recolor);
    fields.Add("anchor", &MeshPart::anchor);
    fields.Add("position", &MeshPart::position);
    fields.Add("rotation", &MeshPart::rotation);
    fields.Add("scale", &MeshPart::scale);
    // Given together with to, or not at all.
    fields.Add("from", &MeshPart::from);
    fields.Add("to", &MeshPart::to);
    fields.Add("repeat", &MeshPart::repeat);
    fields.Add("mirror", &MeshPart::mirror);
}

}  // namespace Engine
