#pragma once

#include <cstdint>

#include "engine/core/Pending.h"

namespace Sdk {

enum class ReviewErrorCode : std::uint8_t { NoError, RequestFailed, LaunchFailed };

/// What a request gives, and a launch needs.
struct ReviewInfo {
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

/// Google Play's in-app review: `Engine::Slot<IInAppReview>()`. Main thread only.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    virtual Engine::Pending<ReviewInfo> RequestReviewFlow() = 0;
    /// Shows the store's dialog, which pauses the game. Done when the dialog has closed.
    virtual Engine::Pending<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Sdk
