#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;

/// The objects that were loaded together and are unloaded together.
class Scene final : public Object {
public:
    static constexpr int kNotInBuild = -1;

    explicit Scene(std::string name, int buildIndex = kNotInBuild) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& Name() const { return _name; }
    /// Its place in the project's list of scenes.
    int BuildIndex() const { return _buildIndex; }

private:
    friend class Scenes;
    friend class SceneObject;

    std::string _name;
    int _buildIndex;
    std::vector<SceneObject*> _roots;
};

}  // namespace Engine
