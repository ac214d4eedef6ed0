#include "sdk/SdkRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/core/Runtime.h"
#include "sdk/adjust/AdjustStandIn.h"
#include "sdk/admost/AdmostStandIn.h"
#include "sdk/applovin/FullScreenPlaceholder.h"
#include "sdk/applovin/MaxStandIn.h"
#include "sdk/applovin/ViewPlaceholder.h"
#include "sdk/facebook/FacebookStandIn.h"
#include "sdk/firebase/FirebaseAnalyticsStandIn.h"
#include "sdk/firebase/FirebaseRemoteConfigStandIn.h"
#include "sdk/firebase/FirebaseStandIn.h"
#include "sdk/gaming/GamingServicesStandIn.h"
#include "sdk/notifications/NotificationStandIn.h"
#include "sdk/review/InAppReviewStandIn.h"
#include "sdk/standin/Journal.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

void RegisterSdk(Engine::Registry& registry) {
    registry.Add<SettingsAsset>("SdkSettings");
    registry.Add<ReviewDialog>("ReviewDialog");
    registry.Add<FullScreenPlaceholder>("FullScreenPlaceholder");
    registry.Add<ViewPlaceholder>("ViewPlaceholder");
    // What each section of sdk.json may hold; docs/sdk.md tells the same.
    Settings& settings = Engine::Slot<Settings>();
    // Remote values have no fixed kind, so each entry is taken as a plain value and converted
    // where it is read.
    settings.ExpectEach<Engine::Value>("remote");
    settings.Expect<AdjustKeys>("adjust");
    settings.Expect<StandInKeys>("admost");
    settings.Expect<MaxKeys>("applovin");
    // One UnitBehavior for each entry of the section, unlike the sections that hold a single
    // record.
    settings.ExpectEach<UnitBehavior>(std::string(UnitBehavior::kSection));
    settings.Expect<StandInKeys>("facebook");
    settings.Expect<FirebaseKeys>("firebase");
    settings.Expect<StandInKeys>("firebaseAnalytics");
    settings.Expect<StandInKeys>("firebaseRemoteConfig");
    settings.Expect<GamingServicesKeys>("gamingServices");
    settings.Expect<NotificationKeys>("notifications");
    settings.Expect<StandInKeys>("review");
    // Runs before the first scene, after the expectations above have been stated. The journal is
    // begun before the settings are loaded.
    registry.BeforeFirstScene([] {
        Engine::Slot<Journal>().Begin();
        Engine::Slot<Settings>().Load();
    });

    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The interface is what callers ask Engine::Slot for; the second type is what they get.
    runtime.Provide<IAdjust, AdjustStandIn>();
    runtime.Provide<IAdmost, AdmostStandIn>();
    runtime.Provide<IFacebook, FacebookStandIn>();
    runtime.Provide<IFirebase, FirebaseStandIn>();
    runtime.Provide<IFirebaseAnalytics, FirebaseAnalyticsStandIn>();
    runtime.Provide<IFirebaseRemoteConfig, FirebaseRemoteConfigStandIn>();
    runtime.Provide<IGamingServices, GamingServicesStandIn>();
    runtime.Provide<IInAppReview, InAppReviewStandIn>();
    runtime.Provide<IMaxSdk, MaxStandIn>();
    runtime.Provide<INotificationCenter, NotificationStandIn>();
}

}  // namespace Sdk
