#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Game {

/// The percentages by which zombies' health grows with every ten levels, as they hold in one level.
struct LevelEnemiesHealth {
    static void Describe(Engine::Fields<LevelEnemiesHealth>& fields);

    /// A note for the reader: its place in the list is what counts.
    int levelIndex = 0;
    float normalHealthMultiplier = 10;
    /// For every zombie that is not a normal one.
    float specialHealthMultiplier = 10;
};

class EachLevelEnemyHealthMultiplierConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<EachLevelEnemyHealthMultiplierConfig>& fields);

    /// From list B for the key "B" and from list A for any other; the default record past the list's end.
    const LevelEnemiesHealth& GetMultiplier(int levelIndex) const;

private:
    std::string _key = "A";
    std::vector<LevelEnemiesHealth> _enemiesHealthsA;
    std::vector<LevelEnemiesHealth> _enemiesHealthsB;
    LevelEnemiesHealth _defaultLevelEnemiesHealth;
};

}  // namespace Game
