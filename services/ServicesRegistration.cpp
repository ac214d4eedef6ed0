/*
 * Hands the services' types and start-up hooks to the engine's registry. Add ties a class to a
 * text name, and BeforeFirstScene takes a function for the registry to call, so no service is
 * started by the code here itself. The calls are grouped by module, with a module's types ahead of
 * its hooks.
 */
#include "services/ServicesRegistration.h"

#include "engine/assets/Registry.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/inventory/Cofferly.h"
#include "services/inventory/ItemDatabase.h"
#include "services/localization/DataConsentLocalizedView.h"
#include "services/localization/LocalizedView.h"
#include "services/localization/Polyglen.h"
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/Nudgeon.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "services/rating/StarredRatingPrompt.h"
#include "services/rating/Verdane.h"
#include "services/update/Gatewick.h"
#include "services/update/UpdateRequiredPopup.h"

namespace QuorvaneGames {

// The names are plain text without namespaces, so they have to stay distinct across modules.
// Renaming a C++ class does not change its registered name; editing the text does.
void RegisterServices(Engine::Registry& registry) {
    OssowayModule::RegisterAnalytics(registry);

    registry.Add<NudgeonModule::NudgeonConfig>("NudgeonConfig");
    registry.Add<NudgeonModule::Samples::LiveOpsDefaultNotifications::NotificationsManager>("NotificationsManager");
    registry.BeforeFirstScene(&NudgeonModule::Nudgeon::Inject);

    registry.Add<CofferlyModule::CofferlyConfig>("CofferlyConfig");
    registry.Add<CofferlyModule::Item>("Item");
    // This module hands over two hooks, the item database's ahead of Cofferly's. Keep that order
    // unless the registry is known not to depend on it.
    registry.BeforeFirstScene(&CofferlyModule::ItemDatabase::Inject);
    registry.BeforeFirstScene(&CofferlyModule::Cofferly::Inject);

    registry.Add<VerdaneModule::VerdaneConfig>("VerdaneConfig");
    registry.Add<VerdaneModule::SimpleRatingPrompt>("SimpleRatingPrompt");
    registry.Add<VerdaneModule::StarredRatingPrompt>("StarredRatingPrompt");
    registry.Add<VerdaneModule::StarRatingButton>("StarRatingButton");
    registry.BeforeFirstScene(&VerdaneModule::Verdane::Inject);

    registry.Add<GatewickModule::GatewickConfig>("GatewickConfig");
    registry.Add<GatewickModule::UpdateRequiredPopup>("UpdateRequiredPopup");
    registry.BeforeFirstScene(&GatewickModule::Gatewick::Inject);

    registry.Add<PrivacyPolicyPopup::PrivacyPolicyConfig>("PrivacyPolicyConfig");
    registry.Add<PrivacyPolicyPopup::PrivacyPolicyView>("PrivacyPolicyView");
    registry.BeforeFirstScene(&PrivacyPolicyPopup::PrivacyPolicy::Inject);

    registry.Add<Localization::LanguageConfig>("LanguageConfig");
    registry.Add<Localization::BaseDataStore>("BaseDataStore");
    registry.Add<Localization::RawDataStore>("RawDataStore");
    registry.Add<Localization::LocalizedView>("LocalizedView");
    registry.Add<DataUsageConsent::DataConsentLocalizedView>("DataConsentLocalizedView");
    // The hook here is InjectDefault, where the other modules in this function pass a function
    // named Inject.
    registry.BeforeFirstScene(&Localization::Polyglen::InjectDefault);
}

}  // namespace QuorvaneGames
