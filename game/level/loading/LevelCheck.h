#pragma once

namespace Engine {
class Reader;
}

namespace Game {

class LevelManager;

/// Reports what would keep a level from being won: a point off the navigation mesh or out of reach, a stage without a
/// look-at point, a patrolling boss without tracks, a zombie that would come to rest where the player cannot aim.
void CheckLevel(const LevelManager& level, const Engine::Reader& reader);

/// Reports stage lists that the stage loop cannot go by: none, an empty entry, or a look-at point short. False then.
bool CheckStageLists(const LevelManager& level, const Engine::Reader& reader);

}  // namespace Game
