#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

// The tags by which the parts of a level find each other, and by which hits and triggers are told apart.
namespace Game::Tags {

inline constexpr std::string_view kGameController = "GameController";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kLevelManager = "LevelManager";
inline constexpr std::string_view kLevelController = "LevelController";
inline constexpr std::string_view kWeaponManager = "WeaponManager";
inline constexpr std::string_view kHands = "Hands";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kFireRange = "FireRange";
inline constexpr std::string_view kExplosive = "Explosive";
inline constexpr std::string_view kDestroyables = "Destroyables";
inline constexpr std::string_view kExplosionArea = "ExplosionArea";
inline constexpr std::string_view kTrack = "Track";

/// The component of the first active object with that tag; empty when either is missing.
template <class T>
Engine::Ref<T> Find(std::string_view tag) {
    const Engine::Ref<Engine::SceneObject> object = Engine::FindWithTag(tag);
    return object ? object->GetComponent<T>() : Engine::Ref<T>();
}

}  // namespace Game::Tags
