#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/Recipe.h"

namespace Engine {

/// A sound, synthesised from its recipe at load if there is a device to hear it on. docs/sound.md describes its file.
class AudioClip : public Asset, public Recipe {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// In seconds, at pitch 1.
    float Length() const { return length; }
    /// How many copies of it are heard at once.
    int MaxVoices() const { return _voices; }
    /// Works the samples out anew: mono, `kSampleRate` a second.
    std::vector<float> Samples() const;

private:
    void OnLoad(const Reader& reader) override;

    int _voices = 4;
};

}  // namespace Engine
