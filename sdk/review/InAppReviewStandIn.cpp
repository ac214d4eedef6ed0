/*
 * Stands in for the store's review flow: a request answers late with an error code, and a launch
 * puts up a placeholder dialog whose closing is the result. The request goes through the base's
 * delayed answer, while the dialog ends when Close is called. From creation to closing, the dialog
 * holds one pause of the application.
 */
#include "sdk/review/InAppReviewStandIn.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Application.h"
#include "engine/scene/Template.h"

namespace Sdk {

void ReviewDialog::Describe(Engine::Fields<ReviewDialog>& fields) {
    fields.Method("Close", &ReviewDialog::Close);
}

void ReviewDialog::OnCreate() {
    // A scene load while the dialog is up would otherwise take it away with its pause still held.
    Owner().KeepAcrossLoads();
    Engine::Slot<Engine::Application>().BeginPause();
}

void ReviewDialog::Close() {
    // A second call must stop here, or it would end a pause that this dialog did not begin.
    if (closed.IsDone()) return;
    closed.Resolve(ReviewErrorCode::NoError);
    Owner().Destroy();
    Engine::Slot<Engine::Application>().EndPause();
}

Engine::Pending<ReviewInfo> InAppReviewStandIn::RequestReviewFlow() {
    Record("RequestReviewFlow");
    const Engine::Pending<ReviewInfo> request;
    // Connectivity is read now, since IsOnline belongs to the main thread and the answer runs on
    // the worker.
    Answer("RequestReviewFlow", [request, online = IsOnline()](bool succeeded) {
        request.Resolve({succeeded && online ? ReviewErrorCode::NoError : ReviewErrorCode::RequestFailed});
    });
    return request;
}

Engine::Pending<ReviewErrorCode> InAppReviewStandIn::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    Record("LaunchReviewFlow");
    if (Fails("LaunchReviewFlow")) {
        const Engine::Pending<ReviewErrorCode> launch;
        // The flag is ignored because Fails has already decided. A silenced call still leaves this
        // launch pending for good.
        Answer("LaunchReviewFlow", [launch](bool) { launch.Resolve(ReviewErrorCode::LaunchFailed); });
        return launch;
    }
    // This path does not pass through Answer, so the call's delay and silence do not apply to the
    // dialog.
    return Engine::LoadAsset<Engine::Template>("standins/ReviewDialog")
        ->Instantiate()
        ->GetComponent<ReviewDialog>()
        ->closed;
}

}  // namespace Sdk
