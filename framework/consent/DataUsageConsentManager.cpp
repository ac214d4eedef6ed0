/*
 * Runs a geolocation check at start-up and, beside it, settles the player's consent answer. A
 * stored Yes or No ends initialization at once; otherwise a prompt is opened and its dismissal
 * ends it. The check writes the area and the failure flag, and ReportResult reads that flag at
 * whatever moment it is called. The answer itself lives in the preferences and is read from there
 * on each query.
 */
#include "framework/consent/DataUsageConsentManager.h"

#include "engine/assets/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "framework/UpperFloors.h"
#include "framework/consent/ConsentPromptViewBase.h"
#include "framework/consent/DataUsageConsentDebugger.h"
#include "framework/routines/Extensions.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/TimeoutManager.h"

namespace QuorvaneGames::DataUsageConsent {
namespace {

using Fenwark::TimeoutManager;
using Utilities::Concat;

constexpr std::string_view kConsentKey = "userConsent";
constexpr std::string_view kTimeoutContext = "DataUsageConsentManager";
constexpr float kTimeoutSeconds = 7;
constexpr const char* kGeolocationPath = "/getconfig/pubvendors";

/// The geolocation answer, of which only this member matters.
struct EEAInfo {
    /// Throws when the text is not a JSON object, or the member is not a boolean.
    static EEAInfo Parse(std::string_view json) {
        constexpr std::string_view kMember = "is_request_in_eea_or_unknown";
        const auto members = Engine::FromValue<Engine::ValueMap>(Engine::ParseJson(json), "the answer");
        const Engine::Value* flag = members.Member(kMember);
        // A missing member gives a null pointer and so false: the body `{}` reads as not in the
        // EEA rather than as a failure.
        return {flag && Engine::FromValue<bool>(*flag, kMember)};
    }

    bool isRequestInEeaOrUnknown = false;
};

/// The stored answer; none when what is stored, a number or a text, is none of the answers.
std::optional<UserResponse> StoredAnswer() {
    const auto& preferences = Engine::Slot<Engine::Preferences>();
    if (!preferences.HasKey(kConsentKey)) return UserResponse::Unknown;
    // A text reads as no integer, whichever fallback is asked for.
    const int stored = preferences.GetInt(kConsentKey, 0);
    // Asking twice with different fallbacks exposes a text: it gives 0 and then 1, which differ. A
    // stored 2 gives 2 both times and goes on to the enumerator check, where it becomes No.
    if (stored != preferences.GetInt(kConsentKey, 1)) return std::nullopt;
    return Engine::ToEnum<UserResponse>(stored);
}

}  // namespace

void DataUsageConsentManager::Inject() {
    InjectModule(Fenwark::RemoteKeys::None);
}

UserResponse DataUsageConsentManager::UserConsent() {
    // A damaged or edited file grants nothing that the player did not.
    return StoredAnswer().value_or(UserResponse::Unknown);
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
    auto& preferences = Engine::Slot<Engine::Preferences>();
    // The enumerator's number is what is stored: Unknown is 0, Yes 1 and No 2. Reordering
    // UserResponse would change the meaning of answers already saved.
    preferences.SetInt(kConsentKey, static_cast<int>(response));
    preferences.Save();
    Instance().Logger().Info("Set user consent: {0}", response);
}

// The order matters. The callback is kept before anything can report, and the timeout context
// exists before CheckGeolocation listens on it. The check starts before the answer is looked at,
// so the area is also looked up for players who have already answered.
void DataUsageConsentManager::OnInitialize(Fenwark::ResultCallback setResult) {
    _setResult = setResult;
    UpperFloors::Instance().Connected().startLocalization();
    TimeoutManager::CreateContext(kTimeoutContext, kTimeoutSeconds);
    _geolocation = Routines::Extensions::Start(CheckGeolocation());

    if (!StoredAnswer()) {
        const auto& preferences = Engine::Slot<Engine::Preferences>();
        // The fallback turns a stored number into text, so that the warning can quote a bad number
        // as well as a bad text.
        const std::string stored = preferences.GetString(kConsentKey, std::to_string(preferences.GetInt(kConsentKey)));
        Engine::LogWarning("The stored consent answer " + Engine::QuoteRefused(stored) +
                           " is none of Unknown, Yes and No: it reads as Unknown, and the player is asked again");
    }
    if (const UserResponse answer = UserConsent(); answer != UserResponse::Unknown) {
        Logger().Info(Concat("UserConsent is already given: ", answer, ". Dismissed."));
        return ReportResult();
    }
    Routines::Extensions::Start(ContinueWithUserResponse());
}

Engine::Routine DataUsageConsentManager::CheckGeolocation() {
    Logger().Debug("Checking connection...");
    // Being offline counts as a failed check, and ends the routine before a request or a timeout
    // is started.
    if (!Fenwark::InternetConnectionManager::IsOnline()) co_return FailGeolocation("No internet");
    Logger().Debug("Connected to network!");
    Logger().Debug("Request geolocation check for EEA");

    const Engine::Pending<Engine::HttpResponse> request =
        Engine::Slot<Engine::Http>().Get(Config()->GeolocationHost + kGeolocationPath);
    // The same action is used to start and to stop listening, so the stop names exactly what was
    // registered.
    const Engine::Action onTimeout{this, &DataUsageConsentManager::OnGeolocationTimeout};
    TimeoutManager::StartListeningForTimeout(kTimeoutContext, onTimeout);
    const Engine::HttpResponse response = co_await request;
    // Reached only when the answer comes before the timeout, since OnGeolocationTimeout stops this
    // routine. Without this stop, the timeout could still mark an answered check as failed.
    TimeoutManager::StopListeningForTimeout(kTimeoutContext, onTimeout);

    if (!response.Succeeded()) co_return FailGeolocation("Request error - " + response.error);
    ReadGeolocation(response.body);
}

void DataUsageConsentManager::ReadGeolocation(const std::string& body) {
    EEAInfo info;
    try {
        // Only the parsing can throw into the handler, and the members are written after it, so a
        // malformed body never leaves a half-applied result.
        info = EEAInfo::Parse(body);
    } catch (const std::exception& error) {
        return FailGeolocation(error.what());
    }
    Logger().Info(Concat("Request Finished (", body, ")"));
    Logger().Info(info.isRequestInEeaOrUnknown ? "Current Area is EEA" : "Current Area is Safe");
    _currentArea = info.isRequestInEeaOrUnknown ? Area::EuropeEconomicArea : Area::Safe;
    _gdprFailure = false;
}

void DataUsageConsentManager::OnGeolocationTimeout() {
    // The request goes on, but nobody reads its answer.
    Routines::Extensions::Stop(_geolocation);
    FailGeolocation("request time out");
}

// Every failure of the check ends here: offline, request error, unreadable body and timeout. The
// area then reads as Safe, so GDPRFailure() is what tells a failed check from a device really
// found outside the EEA.
void DataUsageConsentManager::FailGeolocation(std::string_view reason) {
    Logger().Error(Concat("GDPR fetching failed. Reason: ", reason));
    _gdprFailure = true;
    _currentArea = Area::Safe;
}

Engine::Routine DataUsageConsentManager::ContinueWithUserResponse() {
    // This platform has no tracking request of its own to answer first, so the wait is one frame.
    Logger().Info("Waiting for user response to ATT Request");
    co_await Engine::NextFrame();
    Logger().Info("ATT response given. Opening in game prompt...");

    const Engine::Ref<Engine::SceneObject> prompt = Config()->PromptTemplate->Instantiate();
    const Engine::Ref<ConsentPromptViewBase> view = prompt->GetComponent<ConsentPromptViewBase>();
    view->Set(Config());
    // The prompt is captured by value because this handler runs after the routine and its locals
    // are gone. Nothing is reported until the view calls it, which is what holds start-up.
    view->OnPromptDismissed = [this, prompt] {
        Logger().Info("Dismissed at prompt instantiated at ContinueWithUserResponse");
        prompt->Destroy();
        ReportResult();
    };
}

// Takes the flag as it is now; a later change is not reported again. If the request hangs, a
// player who dismisses the prompt after 3 seconds gives Initialized, and one who does so after 10
// gives FailedToInitialize, as the timeout of 7 seconds has passed.
void DataUsageConsentManager::ReportResult() {
    using enum Fenwark::InitializationResult;
    _setResult(_gdprFailure ? FailedToInitialize : Initialized);
}

}  // namespace QuorvaneGames::DataUsageConsent
