#pragma once

#include <string>
#include <string_view>

#include "ads/contract/AdRecords.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace QuorvaneGames::LumoraModule {

/// One ad unit of one format, or something that stands for one. Main thread only, events included.
class IAd : public Engine::Object {
public:
    /// It is configured and can serve ads.
    virtual bool Enabled() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsShowing() const = 0;
    // The records of the latest load; null before the first.
    virtual AdRecord Data() const = 0;
    virtual RevenueRecord RevenueData() const = 0;
    virtual ErrorRecord ErrorData() const = 0;

    /// Hooks it to what it stands on. Its owner calls it before the first `Load`.
    virtual void Initialize() = 0;
    virtual void Load() = 0;
    /// The tag names the placement, and may be empty.
    virtual void Show(std::string_view adTag) = 0;
    /// What log lines call it.
    virtual std::string ToString() const;

    Engine::Event<> FailedToLoad;
    Engine::Event<> Loaded;
    /// A load has started or succeeded.
    Engine::Event<> LoadedStatusChanged;
    Engine::Event<> Shown;
    Engine::Event<> Clicked;
    /// After a successful load, when its record is complete.
    Engine::Event<const AdRecord&> AdDataObtained;
    /// A paid impression.
    Engine::Event<const AdRecord&, const RevenueRecord&> RevenueDataObtained;
    /// A load or a display has failed.
    Engine::Event<const AdRecord&, const ErrorRecord&> ErrorDataObtained;
};

/// An interstitial, a rewarded video or an app-open ad.
class IAdFullScreen : public virtual IAd {
public:
    Engine::Event<> FailedToShow;
    /// False only for a rewarded video whose reward was not earned.
    Engine::Event<bool> Closed;
};

/// A banner or an MREC: a view that stays on screen beside the game.
class IAdPartialScreen : public virtual IAd {
public:
    /// It has no view, and needs a new load.
    virtual bool IsDestroyed() const = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Engine::Event<> Hidden;
    Engine::Event<> Destroyed;
};

}  // namespace QuorvaneGames::LumoraModule
