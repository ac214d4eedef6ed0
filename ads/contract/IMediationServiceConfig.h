#pragma once

#include <string>

namespace QuorvaneGames::LumoraModule {

namespace AdConfigs {

class IAdConfig {
public:
    virtual ~IAdConfig() = default;
};

// Each gives the ad unit id of one format.

class IBannerAdConfig : public virtual IAdConfig {
public:
    virtual std::string BannerID() const = 0;
};

class IInterstitialAdConfig : public virtual IAdConfig {
public:
    virtual std::string InterstitialID() const = 0;
};

class IRewardedVideoAdConfig : public virtual IAdConfig {
public:
    virtual std::string RewardedVideoID() const = 0;
};

class IAppOpenAdConfig : public virtual IAdConfig {
public:
    virtual std::string AppOpenID() const = 0;
};

class IMrecAdConfig : public virtual IAdConfig {
public:
    virtual std::string MrecID() const = 0;
};

}  // namespace AdConfigs

/// A mediation service's own settings. The advertising module reads none of them.
class IMediationServiceConfig : public AdConfigs::IBannerAdConfig,
                                public AdConfigs::IInterstitialAdConfig,
                                public AdConfigs::IRewardedVideoAdConfig {
public:
    virtual std::string ApplicationID() const = 0;
    /// The application is directed at children.
    virtual bool IsChildApp() const = 0;
};

}  // namespace QuorvaneGames::LumoraModule
