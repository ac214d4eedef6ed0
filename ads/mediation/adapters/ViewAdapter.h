#pragma once

#include "ads/mediation/LoadBlock.h"
#include "ads/mediation/adapters/AdAdapter.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// A banner or an MREC. The SDK refreshes its view by itself, and each new ad is reported as a load.
class ViewAdapter : public AdAdapter, public IAdPartialScreen, public LoadBlock {
public:
    bool IsLoaded() const final { return _isLoaded; }
    bool IsDestroyed() const final { return _isDestroyed; }

    void Load() final;
    /// Raises `Shown` at once, whether or not the view has an ad.
    void Show(std::string_view adTag) override;
    void Hide() override;
    void Destroy() override;
    /// Hides it, destroys it and stops listening to the SDK.
    void Dispose();

protected:
    using AdAdapter::AdAdapter;

    void RequestAd() override;
    void CreateView() const;
    void BeginLoading();

private:
    void Handle(const Notice& notice) final;
    bool IsBanner() const { return Unit().format == Sdk::MaxAdFormat::Banner; }

    bool _isLoaded = false;
    bool _isDestroyed = true;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
