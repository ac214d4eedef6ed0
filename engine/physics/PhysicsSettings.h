#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {

/// Gravity, and which layers meet: Config/PhysicsSettings.json.
class PhysicsSettings : public Asset {
public:
    static void Describe(Fields<PhysicsSettings>& fields);

    /// The layers whose colliders bump into, or trigger, those of this one.
    LayerMask LayersMeeting(int layer) const { return _matrix.at(layer); }

    Vec3 gravity{0, -9.81F, 0};

private:
    static constexpr int kLayerCount = 32;

    void OnLoad(const Reader& reader) override;

    /// As the data has it: each pair from one side only.
    std::map<std::string, LayerMask> _meets;
    std::array<LayerMask, kLayerCount> _matrix{};
};

}  // namespace Engine
