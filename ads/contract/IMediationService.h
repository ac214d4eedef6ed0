#pragma once

#include <string>

#include "ads/contract/IAd.h"
#include "ads/contract/IMediationServiceConfig.h"
#include "framework/start/InitializationResult.h"

namespace QuorvaneGames::LumoraModule {

/// A handler hands out the unit of one format, which may be null until its service has started.
class IAdHandler {
public:
    virtual ~IAdHandler() = default;
};

class IBannerAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen* Banner() = 0;
};

class IInterstitialAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* Interstitial() = 0;
};

class IRewardedVideoAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* RewardedVideo() = 0;
};

class IAppOpenAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* AppOpen() = 0;
};

class IMrecAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen* Mrec() = 0;
};

/// What the advertising module drives in the place of an ad SDK. A service offers app-open ads and MRECs by
/// implementing their handlers as well.
class IMediationService : public virtual Fenwark::IStartable,
                          public IBannerAdHandler,
                          public IInterstitialAdHandler,
                          public IRewardedVideoAdHandler {
public:
    virtual std::string SDKVersion() const = 0;
    /// Null when the asset is missing. A service narrows the result to its own settings class.
    virtual const IMediationServiceConfig* ServiceConfig() const = 0;
    /// The SDK's own debugging screen.
    virtual void OpenDebugMenu() = 0;
};

}  // namespace QuorvaneGames::LumoraModule
