#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/modules/ModuleConfig.h"

namespace Engine {
class Template;
}

namespace QuorvaneGames::GatewickModule {

class GatewickConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<GatewickConfig>& fields);

    bool InternetRequired() const override { return true; }

    /// The popup cannot be closed, and start-up never goes on.
    bool forceUpdate = false;
    /// The lowest version that runs without the popup. One that does not parse asks for no update.
    std::string minimumVersion;
    /// Its root carries an `UpdateRequiredPopup`.
    Engine::Ref<Engine::Template> gatewickPopupTemplate;
    std::string appStoreLink;
    std::string playStoreLink;

private:
    void Check(const Engine::Reader& reader) override;
};

}  // namespace QuorvaneGames::GatewickModule
