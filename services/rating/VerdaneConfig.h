#pragma once

#include "engine/core/Ref.h"
#include "framework/modules/ModuleConfig.h"

namespace Engine {
class Template;
}

namespace QuorvaneGames::VerdaneModule {

class VerdaneConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<VerdaneConfig>& fields);

    bool InternetRequired() const override { return true; }
    bool UseBiasedRequest() const { return UseBiasedRequestAndroid; }
    const Engine::Ref<Engine::Template>& PromptTemplate() const { return promptTemplate; }

    /// Its root carries a `RatingPromptBase`.
    Engine::Ref<Engine::Template> promptTemplate;
    // Each first shows the in-game prompt, whose answer decides whether the store's own is opened.
    bool UseBiasedRequestIos = false;
    bool UseBiasedRequestAndroid = false;
    int MinimumStarsRequired = 4;

private:
    void Check(const Engine::Reader& reader) override;
};

}  // namespace QuorvaneGames::VerdaneModule
