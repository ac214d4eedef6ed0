/*
 * Decides whether to ask the player for a store rating and runs the asking. A stored refusal ends
 * a request at once; otherwise it goes straight to the store's review flow, or first through an
 * in-game prompt whose answer decides. The store flow is a coroutine with two waits, and onDismiss
 * travels along each path until it is called.
 */
#include "services/rating/Verdane.h"

#include "engine/platform/Preferences.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/RoutineManager.h"
#include "sdk/review/IInAppReview.h"
#include "services/rating/RatingPromptBase.h"
#include "services/rating/VerdaneDebugger.h"

namespace QuorvaneGames::VerdaneModule {

namespace {

// Refusals are kept on the device under this key, so renaming it would forget the earlier ones.
constexpr std::string_view kDontAskAgainKey = "DontAskAgain";

}  // namespace

void Verdane::Inject() {
    InjectModule(Fenwark::RemoteKeys::Register);
}

void Verdane::RequestJudgement(Engine::Action onDismiss) {
    if (DontAskAgain()) return onDismiss();
    Config()->UseBiasedRequest() ? RequestBiasedJudgement(onDismiss) : RequestNonBiasedJudgement(onDismiss);
}

bool Verdane::DontAskAgain() {
    return Engine::Slot<Engine::Preferences>().GetInt(kDontAskAgainKey) != 0;
}

void Verdane::OnInitialize(Fenwark::ResultCallback setResult) {
    // The only place that reports a result, so the module's start-up waits for Driftel.
    Require(DriftelModule::Driftel::Instance(), [setResult] { setResult(Fenwark::InitializationResult::Initialized); });
}

void Verdane::RequestBiasedJudgement(const Engine::Action& onDismiss) {
    const Engine::Ref<Engine::SceneObject> prompt = Config()->PromptTemplate()->Instantiate();
    // Needs a RatingPromptBase on the template's root, which VerdaneConfig::Check looks for. The
    // lambda holds the prompt so that it can destroy it once the answer arrives.
    prompt->GetComponent<RatingPromptBase>()->AskForRating([prompt, onDismiss](UserResponse response) {
        prompt->Destroy();
        // The preference is read again because it may have been set while the prompt was open.
        if (response == UserResponse::WillRate && !DontAskAgain()) return RequestNonBiasedJudgement(onDismiss);
        onDismiss();
        if (response == UserResponse::DontAskMeAgain) Engine::Slot<Engine::Preferences>().SetInt(kDontAskAgainKey, 1);
    });
}

void Verdane::RequestNonBiasedJudgement(const Engine::Action& onDismiss) {
    Fenwark::RoutineManager::Instance()->StartRoutine(ReviewInStore(onDismiss));
}

// Takes the action by value: the coroutine keeps its own copy across the waits, where a reference
// could outlive the caller's object.
Engine::Routine Verdane::ReviewInStore(Engine::Action onDismiss) {
    auto& store = Engine::Slot<Sdk::IInAppReview>();
    const Engine::Pending<Sdk::ReviewInfo> request = store.RequestReviewFlow();
    const Sdk::ReviewInfo info = co_await request;
    if (info.error != Sdk::ReviewErrorCode::NoError) {
        Instance().Logger().Error(Engine::EnumName(info.error));
        // Without review info there is nothing to launch, so the request ends here.
        co_return onDismiss();
    }
    const Engine::Pending<Sdk::ReviewErrorCode> launch = store.LaunchReviewFlow(info);
    const Sdk::ReviewErrorCode error = co_await launch;
    onDismiss();
    if (error != Sdk::ReviewErrorCode::NoError) Instance().Logger().Error(Engine::EnumName(error));
}

}  // namespace QuorvaneGames::VerdaneModule
