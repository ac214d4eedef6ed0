#pragma once

#include "engine/scene/Component.h"
#include "sdk/review/IInAppReview.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

/// The placeholder for the store's dialog. The game is paused for as long as it is up.
class ReviewDialog final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ReviewDialog>& fields);

    void Close();

    Engine::Pending<ReviewErrorCode> closed;

private:
    void OnCreate() override;
};

class InAppReviewStandIn final : public IInAppReview, StandIn {
public:
    InAppReviewStandIn() : StandIn("review") {}

    Engine::Pending<ReviewInfo> RequestReviewFlow() override;
    Engine::Pending<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace Sdk
