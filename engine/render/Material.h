#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/Paint.h"

namespace Engine {

enum class Blend : std::uint8_t { Opaque, Alpha, Additive };

/// All that a material says.
struct Surface {
    /// Multiplies the mesh's own colours. Its alpha counts unless the blend is opaque.
    Paint color;
    Blend blend = Blend::Opaque;
    /// From 0, lit by the sun, to 1, as bright as its colour whatever the light.
    float glow = 0;
    /// How much of the fog it takes. A backdrop with less than 1 shows beyond the fog's end.
    float fog = 1;
    /// From 0, whole, to 1, burnt away. Up to `kWithered` it only darkens, still whole; then it thins out.
    float dissolve = 0;
    static constexpr float kWithered = 0.25F;

    bool operator==(const Surface&) const = default;
};

/// How a mesh is drawn. Changing a loaded one changes it for every renderer: see `MeshRenderer::OwnMaterial`.
class Material : public Asset, public Surface {
public:
    static constexpr std::string_view kDissolveAmount = "_DissolveAmount";

    static void Describe(Fields<Material>& fields);

    // By its name in data. Each throws `std::out_of_range` for a name that is no number of a material.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
};

}  // namespace Engine
