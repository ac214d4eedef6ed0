#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codec.h"

namespace Engine {

/// What all scenes share: Config/ProjectSettings.json.
class ProjectSettings : public Asset {
public:
    static void Describe(Fields<ProjectSettings>& fields);
    static const ProjectSettings& Get();

    /// Throws `std::out_of_range` for a name that is not listed.
    int LayerIndex(std::string_view name) const;

    /// Paths, by build index.
    std::vector<std::string> scenes;
    std::vector<std::string> tags;
    /// At most 32. An object is on the first unless its data names another, or its parent is on another.
    std::vector<std::string> layers;

private:
    void OnLoad(const Reader& reader) override;
    void Check(const Reader& reader) override;
};

/// The index of the layer that data names. Reports an unknown one, and then gives 0.
int ReadLayer(const Value& value, const Reader& reader);

/// A set of layers. In data: a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& target, const Value& value, const Reader& reader);
    static Value Write(const LayerMask& source) { return source.bits; }
};

}  // namespace Engine
