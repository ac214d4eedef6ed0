#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Game {

/// How colourful the picture is, from -100 to 100.
class RemoteSaturationConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<RemoteSaturationConfig>& fields);

    int GetSaturation() const { return _key == "A" ? _saturationA : _saturationB; }

private:
    std::string _key = "A";
    int _saturationA = 0;
    int _saturationB = 0;
};

}  // namespace Game
