#pragma once

#include "sdk/firebase/IFirebase.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

class FirebaseStandIn final : public IFirebase, StandIn {
public:
    FirebaseStandIn() : StandIn("firebase") {}

    Engine::Pending<DependencyStatus> CheckAndFixDependenciesAsync() override;
    const FirebaseApp& DefaultInstance() override;
    void SetCrashlyticsUserId(const std::string& userId) override;

private:
    FirebaseApp _app{"default"};
};

}  // namespace Sdk
