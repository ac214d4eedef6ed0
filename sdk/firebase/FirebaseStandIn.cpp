/*
 * Answers the dependency check from the settings and hands out one fixed app, without requiring
 * that the check came first.
 */
#include "sdk/firebase/FirebaseStandIn.h"

namespace Sdk {

void FirebaseKeys::Describe(Engine::Fields<FirebaseKeys>& fields) {
    fields.Base<StandInKeys>();
    fields.Add("dependencyStatus", &FirebaseKeys::dependencyStatus);
}

Engine::Pending<DependencyStatus> FirebaseStandIn::CheckAndFixDependenciesAsync() {
    Record("CheckAndFixDependencies");
    // One copy goes into the callback and one to the caller, and both stand for the same result.
    const Engine::Pending<DependencyStatus> result;
    const DependencyStatus status = Keys<FirebaseKeys>().dependencyStatus;
    Answer("CheckAndFixDependencies", [result, status](bool succeeded) {
        // A successful answer may still carry bad news: a status of `Missing` resolves normally,
        // and the caller has to look at it. The exception is for a check that itself fails.
        if (succeeded) return result.Resolve(status);
        result.Fail(std::make_exception_ptr(SdkError("The dependency check is set to fail")));
    });
    return result;
}

const FirebaseApp& FirebaseStandIn::DefaultInstance() {
    Record("DefaultInstance");
    return _app;
}

void FirebaseStandIn::SetCrashlyticsUserId(const std::string& userId) {
    Record("SetCrashlyticsUserId", {{"userId", userId}});
}

}  // namespace Sdk
