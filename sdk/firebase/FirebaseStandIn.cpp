#include "sdk/firebase/FirebaseStandIn.h"

namespace Sdk {

Engine::Pending<DependencyStatus> FirebaseStandIn::CheckAndFixDependenciesAsync() {
    Record("CheckAndFixDependencies");
    const Engine::Pending<DependencyStatus> result;
    const DependencyStatus status = Setting("dependencyStatus", DependencyStatus::Available);
    Answer("CheckAndFixDependencies", [result, status](bool succeeded) {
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
