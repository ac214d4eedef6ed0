/*
 * Turns the ad records into short texts for people to read.
 */
#include "sdk/applovin/MaxRecords.h"

#include "engine/core/Format.h"

namespace Sdk {

std::string MaxAdInfo::ToString() const {
    return Engine::Format("{0} ad {1} of unit {2} from {3}, worth {4} USD", format, creativeId, adUnitId, network,
                          revenue);
}

std::string MaxErrorInfo::ToString() const {
    // Gives both name and number, as in "NoFill (code 30)".
    return Engine::Format("{0} (code {1})", code, static_cast<int>(code));
}

std::string MaxReward::ToString() const {
    return Engine::Format("{0} {1}", amount, label);
}

}  // namespace Sdk
