#pragma once

#include <string_view>

#include "engine/assets/Reader.h"

namespace Engine {

/// Sets an object's name, tag, layer, active, position, rotation or scale from data. False for any other key.
bool ReadObjectProperty(SceneObject& object, std::string_view key, const Value& value, const Reader& reader);

}  // namespace Engine
