/*
 * Ends registered sources and keeps the list in step: a source leaves the list before its object
 * is destroyed.
 */
#include "game/progression/settings/AudioManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"

namespace Game {
namespace {

void End(const Engine::Ref<Engine::AudioSource>& source) {
    if (!source) return;
    source->Stop();
    source->Owner().Destroy();
}

}  // namespace

void AudioManager::Describe(Engine::Fields<AudioManager>& fields) {
    fields.Method("StopAllSounds", &AudioManager::StopAllSounds);
}

bool AudioManager::UnregisterSource(const Engine::Ref<Engine::AudioSource>& source) {
    const auto found = std::find(_activeSources.begin(), _activeSources.end(), source);
    if (found == _activeSources.end()) return false;
    // Erases the first match only, so a source registered twice stays listed once.
    _activeSources.erase(found);
    return true;
}

void AudioManager::StopSound(const Engine::Ref<Engine::AudioSource>& source) {
    if (UnregisterSource(source)) End(source);
}

void AudioManager::StopAllSounds() {
    // The list is emptied before the first source ends, so the loop runs over its own copy and
    // cannot be upset by changes to the member.
    for (const auto& source : std::exchange(_activeSources, {})) End(source);
}

}  // namespace Game
