#pragma once

#include "sdk/applovin/AdPlaceholder.h"

namespace Engine {
class Image;
}

namespace Sdk {

/// A banner or an MREC. It is on screen while it is shown and has an ad, and only then earns and refreshes.
/// After a failed refresh it keeps its last ad, and asks for no more.
class ViewPlaceholder final : public AdPlaceholder {
public:
    static void Describe(Engine::Fields<ViewPlaceholder>& fields);

    void SetShown(bool shown);
    bool IsOnScreen() const { return _shown && _hasAd; }
    void SetBackgroundColor(const Engine::Color& color);

private:
    Engine::Routine Run() override;

    /// All that is drawn is on its object or below.
    Engine::Ref<Engine::Image> _background;
    bool _shown = false;
    bool _hasAd = false;
};

}  // namespace Sdk
