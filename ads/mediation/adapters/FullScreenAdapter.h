#pragma once

#include "ads/mediation/LoadBlock.h"
#include "ads/mediation/adapters/AdAdapter.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// An interstitial, a rewarded video or an app-open ad. Only the SDK's notices change whether it is showing.
class FullScreenAdapter : public AdAdapter, public IAdFullScreen {
public:
    /// Asks the SDK.
    bool IsLoaded() const final;
    /// Refuses nothing: the SDK reports an ad that is not ready as a failed display.
    void Show(std::string_view adTag) override;
    /// In local time; the earliest date there is, until its first display.
    Engine::DateTime LastShown() const { return _lastShown; }

protected:
    using AdAdapter::AdAdapter;

    void RequestAd() override;

private:
    void Handle(const Notice& notice) final;

    Engine::DateTime _lastShown;
    bool _watched = false;
};

/// One whose loads can be held back, as all but the app-open ad's can.
class BlockableFullScreenAdapter : public FullScreenAdapter, public LoadBlock {
public:
    void Load() override;

protected:
    BlockableFullScreenAdapter(const FormatTraits& format, IdSource id, const LogStyle& style = {}, Lines lines = {})
        : FullScreenAdapter(format, std::move(id), style), LoadBlock(std::move(lines)) {}
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
