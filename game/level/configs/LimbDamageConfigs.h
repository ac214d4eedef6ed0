#pragma once

#include "engine/assets/Asset.h"

namespace Game {

/// How far a hit's roll may lie from its centre, in percent points, for each kind of limb.
struct LimbPartDamageData {
    static void Describe(Engine::Fields<LimbPartDamageData>& fields);

    int pelvisParameter = 0;
    int spineParameter = 0;
    int thighParameter = 0;
    int calfParameter = 0;
    int armParameter = 0;
    int headParameter = 0;
};

class NormalEnemyLimbDamageConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<NormalEnemyLimbDamageConfig>& fields);

    LimbPartDamageData limbDamageData;
};

class SpecialEnemyLimbDamageConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<SpecialEnemyLimbDamageConfig>& fields);

    LimbPartDamageData limbDamageData;
};

}  // namespace Game
