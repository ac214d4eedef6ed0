#pragma once

#include <string>

#include "ads/contract/IAd.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

inline namespace Abstraction {

/// An ad whose loads can be held back.
class IApplovinAd {
public:
    virtual ~IApplovinAd() = default;

    /// From now on a `Load` only remembers that it was asked for.
    virtual void BlockLoad() = 0;
    /// Loads once, if any load was asked for meanwhile.
    virtual void UnblockLoad() = 0;
};

}  // namespace Abstraction

/// The one implementation of `IApplovinAd`. Begin `Load` with `if (DeferLoad()) return;`.
class LoadBlock : public virtual IAd, public IApplovinAd {
public:
    /// Debug lines; an empty one is not written.
    struct Lines {
        std::string blocked;
        std::string deferred{};
        std::string unblocked;
        std::string resumed{};
    };

    void BlockLoad() final;
    void UnblockLoad() final;

protected:
    LoadBlock() = default;
    explicit LoadBlock(Lines lines) : _lines(std::move(lines)) {}

    /// True while blocked, and the load is then remembered.
    bool DeferLoad();

private:
    Lines _lines;
    bool _blockLoad = false;
    bool _loadRequested = false;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
