/*
 * Names the rating module's settings for loading and ties most of them to a remote setting, then
 * checks the prompt template.
 */
#include "services/rating/VerdaneConfig.h"

#include "engine/assets/Fields.h"
#include "framework/remote/RemoteSettingAttribute.h"
#include "services/rating/RatingPromptBase.h"

namespace QuorvaneGames::VerdaneModule {

void VerdaneConfig::Describe(Engine::Fields<VerdaneConfig>& fields) {
    using Remote = DriftelModule::RemoteSettingAttribute;
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &VerdaneConfig::Enabled).With(Remote{"verdaneEnabled"});
    fields.Add("LogFlags", &VerdaneConfig::LogFlags).With(Remote{"verdaneLogFlags"});
    // The one field here without a remote name, so it can't be changed remotely.
    fields.Add("promptTemplate", &VerdaneConfig::promptTemplate);
    fields.Add("UseBiasedRequestIos", &VerdaneConfig::UseBiasedRequestIos).With(Remote{"verdaneBiasedRequestIos"});
    fields.Add("UseBiasedRequestAndroid", &VerdaneConfig::UseBiasedRequestAndroid)
        .With(Remote{"verdaneBiasedRequestAndroid"});
    // StarredRatingPrompt accepts counts from this value up. With five stars, a value of 6 would
    // turn each rating into a refusal, and 1 would accept any star.
    fields.Add("MinimumStarsRequired", &VerdaneConfig::MinimumStarsRequired)
        .With(Remote{"verdaneMinimumStarsRequired"});
}

void VerdaneConfig::Check(const Engine::Reader& reader) {
    // RequestBiasedJudgement calls this component on the new instance directly, so the template
    // has to carry one.
    CheckPopupTemplate<RatingPromptBase>(promptTemplate, reader.At("promptTemplate"));
}

}  // namespace QuorvaneGames::VerdaneModule
