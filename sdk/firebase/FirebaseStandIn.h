#pragma once

#include "sdk/firebase/IFirebase.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

struct FirebaseKeys : StandInKeys {
    static void Describe(Engine::Fields<FirebaseKeys>& fields);

    // What a check that succeeds reports; without a setting, that the dependencies are there.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

class FirebaseStandIn final : public IFirebase, StandIn {
public:
    FirebaseStandIn() : StandIn("firebase") {}

    Engine::Pending<DependencyStatus> CheckAndFixDependenciesAsync() override;
    const FirebaseApp& DefaultInstance() override;
    void SetCrashlyticsUserId(const std::string& userId) override;

private:
    // A member, so the reference from `DefaultInstance` is good for as long as this object lives.
    FirebaseApp _app{"default"};
};

}  // namespace Sdk
