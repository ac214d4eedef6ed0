#include "sdk/adjust/AdjustStandIn.h"

namespace Sdk {

void AdjustStandIn::GetGoogleAdId(Engine::Callback<void(const std::string&)> callback) {
    Record("GetGoogleAdId");
    Answer("GetGoogleAdId", [callback, adId = Setting<std::string>("adId")](bool succeeded) {
        callback(succeeded ? adId : std::string());
    });
}

}  // namespace Sdk
