/*
 * Fetches two legal texts during start-up and shows either one in a popup on request.
 * InitializeRoutine races a time-out: whichever ends first calls Finish, which reports the result.
 * Received text is written into the config, and Show's callers read it from there.
 */
#include "services/privacy/PrivacyPolicy.h"

#include "engine/platform/Screen.h"
#include "framework/runtime/RoutineManager.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/privacy/PrivacyPolicyDebugger.h"
#include "services/privacy/PrivacyPolicyView.h"

namespace QuorvaneGames::PrivacyPolicyPopup {

namespace {

using Fenwark::TimeoutManager;

constexpr std::string_view kTimeoutContext = "PrivacyPolicy";

}  // namespace

void PrivacyPolicy::Inject() {
    InjectModule(Fenwark::RemoteKeys::None);
}

// The callback and the time-out context must be in place before the routine starts, because the
// routine listens on that context and ends by calling the callback.
void PrivacyPolicy::OnInitialize(Fenwark::ResultCallback setResult) {
    _initResult = std::move(setResult);
    TimeoutManager::CreateContext(kTimeoutContext, Config()->requestTimeout);
    _initRoutine = Fenwark::RoutineManager::Instance()->StartRoutine(InitializeRoutine());
}

PrivacyPolicy::Download PrivacyPolicy::FetchRequestFromUrl(const std::string& url) {
    return Engine::IsBlank(url) ? Download() : Engine::Slot<Engine::Http>().Get(url);
}

Engine::Routine PrivacyPolicy::InitializeRoutine() {
    TimeoutManager::StartListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
    PrivacyPolicyConfig& config = *Config();
    // Both requests are made before the first wait, so they can overlap. Downloads of 1.5 and 2
    // seconds can then fit the default limit of 2.5, which they would exceed one after the other.
    const Download policy = FetchRequestFromUrl(config.privacyPolicyUrl);
    const Download terms = FetchRequestFromUrl(config.termsAndConditionsUrl);
    co_await Receive(policy, &config.privacyPolicyText, "Privacy Policy URL is invalid",
                     "Privacy Policy couldn't be fetched");
    co_await Receive(terms, &config.termsAndConditions, "Terms and conditions URL is invalid",
                     "Terms and conditions couldn't be fetched");
    Finish(Fenwark::InitializationResult::Initialized);
}

// The pointer and the views are held across a wait, so what they refer to must outlive it: the
// config's strings and string literals do.
Engine::Routine PrivacyPolicy::Receive(Download download, std::string* text, std::string_view invalidLine,
                                       std::string_view failedLine) {
    if (!download) co_return Logger().Error(invalidLine);
    const Engine::Pending<Engine::HttpResponse> request = *download;
    const Engine::HttpResponse response = co_await request;
    if (!response.Succeeded()) co_return Logger().Error(failedLine);
    *text = response.body;
}

// The routine is stopped first so that it cannot go on to report success after this failure. A
// policy text that has already arrived stays in the config.
void PrivacyPolicy::OnTimeout() {
    _initRoutine.Stop();
    Finish(Fenwark::InitializationResult::FailedToInitialize);
}

// The listener is removed before the result is reported, so a time-out cannot follow a success
// with a second result.
void PrivacyPolicy::Finish(Fenwark::InitializationResult result) {
    TimeoutManager::StopListeningForTimeout(kTimeoutContext, {this, &PrivacyPolicy::OnTimeout});
    _initResult(result);
}

// The layout is chosen once, when the popup opens. A square screen, such as 1000 by 1000, gets the
// portrait template because the comparison is strict.
void PrivacyPolicy::Show(std::string_view title, std::string_view markdown) {
    const Engine::Screen& screen = Engine::Slot<Engine::Screen>();
    const auto& popup = screen.Width() > screen.Height() ? Config()->wideScreenTemplate : Config()->portraitTemplate;
    const auto view = popup->Instantiate()->GetComponent<PrivacyPolicyView>();
    view->SetTitle(title);
    view->SetText(markdown);
}

}  // namespace QuorvaneGames::PrivacyPolicyPopup
