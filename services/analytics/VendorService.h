#pragma once

#include <string_view>

#include "framework/modules/Service.h"
#include "services/analytics/Ossoway.h"

namespace QuorvaneGames::OssowayModule::Services {

/// The base of a back-end over a vendor's SDK.
template <class TService, class Interface>
class VendorService : public Fenwark::Service<TService, Ossoway, OssowayConfig, OssowayDebugger>, public Interface {
public:
    /// Load-time hook, before the first scene.
    static void Inject() { static_cast<VendorService&>(TService::Instance()).RegisterToModule(); }

protected:
    /// False, after the error line, for a text that must not be empty and is.
    bool Demand(std::string_view text, std::string_view error = "eventName is invalid!") {
        if (text.empty()) this->Logger().Error(error);
        return !text.empty();
    }

private:
    void RegisterToModule() final { Ossoway::RegisterService(*this); }
};

}  // namespace QuorvaneGames::OssowayModule::Services
