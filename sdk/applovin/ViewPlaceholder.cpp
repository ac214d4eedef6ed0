/*
 * Runs the life of a banner or an MREC: it waits out the load delay, requests an ad, reports the
 * revenue once the ad is on screen, and requests another when the refresh time has passed.
 * `SetShown` can be called in between, as `Run` looks at `_shown` again on later frames.
 */
#include "sdk/applovin/ViewPlaceholder.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"

namespace Sdk {

void ViewPlaceholder::Describe(Engine::Fields<ViewPlaceholder>& fields) {
    fields.Base<AdPlaceholder>();
    fields.Add("_background", &ViewPlaceholder::_background).Required();
}

void ViewPlaceholder::SetShown(bool shown) {
    _shown = shown;
    _background->Owner().SetActive(IsOnScreen());
}

void ViewPlaceholder::SetBackgroundColor(const Engine::Color& color) {
    _background->SetColor(color);
}

Engine::Routine ViewPlaceholder::Run() {
    SetShown(false);
    co_await Engine::RealSeconds(_unit->Behavior().loadDelay);
    while (_unit->Fill()) {
        _hasAd = true;
        // Passes the flag back unchanged, because `_hasAd` has just changed: a view that was shown
        // while still loading appears now.
        SetShown(_shown);
        while (!_shown) co_await Engine::NextFrame();
        _unit->Notify(MaxAdNotice::Kind::RevenuePaid);

        // Hidden time does not count. With a refresh of 30, a view shown for 10 seconds, hidden
        // for 60 and shown for 20 more asks for its next ad then.
        double secondsLeft = _unit->Behavior().refresh;
        do {
            co_await Engine::NextFrame();
            if (_shown) secondsLeft -= Engine::Time::RealDelta();
        } while (secondsLeft > 0);
    }
}

}  // namespace Sdk
