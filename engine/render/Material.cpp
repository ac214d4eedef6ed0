/*
 * Describes a material's fields to the data system and reuses that description to reach its
 * numbers by name at run time.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

// Finds a field by its name in data and accepts only a float, so that the typed access in both
// callers holds: "glow" passes, while "color" and "blend" throw like an unknown name.
const Field& NumberField(std::string_view name) {
    const Field* field = DescriptionOf<Material>().FindField(name);
    if (field && field->codec->type == typeid(float)) return *field;
    throw std::out_of_range(fmt::format("A material has no number \"{}\".", name));
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add("blend", &Material::blend);
    fields.Add("glow", &Material::glow);
    fields.Add("fog", &Material::fog);
    fields.Add(kDissolveAmount, &Material::dissolve);
}

float Material::GetFloat(std::string_view name) const {
    return NumberField(name).Get(this).As<float>();
}

void Material::SetFloat(std::string_view name, float value) {
    *NumberField(name).In<float>(this) = value;
}

}  // namespace Engine
