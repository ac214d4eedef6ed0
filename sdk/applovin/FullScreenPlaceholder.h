#pragma once

#include "sdk/applovin/AdPlaceholder.h"

namespace Engine {
class Image;
}

namespace Sdk {

/// An interstitial, a rewarded video or an app-open ad. It pauses the game, and can be closed at any moment; a video
/// gives its reward when its countdown ends.
class FullScreenPlaceholder final : public AdPlaceholder {
public:
    static void Describe(Engine::Fields<FullScreenPlaceholder>& fields);

    /// The countdown has ended.
    bool IsFinished() const { return _finished; }
    bool IsClosed() const { return _closed; }
    void Close();

private:
    Engine::Routine Run() override;
    Engine::Routine CountDown();
    Engine::Routine Dismiss();

    Engine::Ref<Engine::Text> _countdown;
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::SceneObject> _whileCounting;
    Engine::Ref<Engine::SceneObject> _whenFinished;
    bool _finished = false;
    bool _closed = false;
};

}  // namespace Sdk
