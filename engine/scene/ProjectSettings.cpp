/*
 * Loads and checks the settings all scenes share, and turns layer names into indices and bit
 * masks. A layer's index is its position in the list, so reordering the list changes what stored
 * numbers mean, but not data that uses names.
 */
#include "engine/scene/ProjectSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace Engine {

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    fields.Add("scenes", &ProjectSettings::scenes);
    fields.Add("tags", &ProjectSettings::tags);
    fields.Add("layers", &ProjectSettings::layers).Required();
}

const ProjectSettings& ProjectSettings::Get() {
    struct Loaded {
        Ref<ProjectSettings> settings = LoadAsset<ProjectSettings>("Config/ProjectSettings");
    };
    return *Slot<Loaded>().settings;
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    const auto layer = std::ranges::find(layers, name);
    if (layer == layers.end()) throw std::out_of_range(fmt::format("The project has no layer \"{}\".", name));
    return static_cast<int>(layer - layers.begin());
}

void ProjectSettings::OnLoad(const Reader& reader) {
    // A mask has one bit for each layer, so the width of `bits`, 32, is the limit.
    constexpr std::size_t kMostLayers = std::numeric_limits<decltype(LayerMask::bits)>::digits;
    if (layers.empty() || layers.size() > kMostLayers) {
        reader.At("layers").Fail(fmt::format("expected 1 to {} layers", kMostLayers));
    }
}

void ProjectSettings::Check(const Reader& reader) {
    std::vector<Ref<SceneAsset>> listed;
    // The list is read only so that the codec reports paths that do not lead to a scene; the
    // result is dropped.
    Codec<decltype(listed)>::Read(listed, ToValue(scenes), reader.At("scenes"));
}

int ReadLayer(const Value& value, const Reader& reader) {
    const ProjectSettings& settings = ProjectSettings::Get();
    const auto* name = value.If<std::string>();
    // Tested first because `LayerIndex` throws, while bad data should be reported with its place.
    if (name && std::ranges::count(settings.layers, *name) > 0) return settings.LayerIndex(*name);
    reader.Expected(fmt::format("one of the project's layers ({})", fmt::join(settings.layers, ", ")), value);
    return 0;
}

void Codec<LayerMask>::Read(LayerMask& target, const Value& value, const Reader& reader) {
    const auto* names = value.If<ValueList>();
    if (!names) return reader.Expected("a list of layer names", value);
    // The list replaces a default mask instead of adding to it. Layers 0 and 3 give 1 | 8 = 9, and
    // a name given twice changes nothing.
    target = {};
    for (const Value& name : names->items) target.bits |= 1U << ReadLayer(name, reader);
}

}  // namespace Engine
