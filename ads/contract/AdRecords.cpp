/*
 * Stamps a new load record with the current time, and keeps an impression's revenue and its eCPM
 * in step whichever of them is set.
 */
#include "ads/contract/AdRecords.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace QuorvaneGames::LumoraModule {

namespace {

constexpr double kImpressionsPerMille = 1000;

}  // namespace

// The start time is declared before the end time, so it is already set when the end copies it, and
// a new record's duration is zero.
AdDTO::AdDTO() : StartLoadingTime(Engine::Slot<Engine::Clock>().UtcNow()), EndLoadingTime(StartLoadingTime) {}

void AdRevenueDTO::SetRevenue(double dollars) {
    _revenue = dollars;
    // An impression that earned $0.005 gives 0.005 * 1000 * 100 = 500 cents, an eCPM of $5.
    _ecpm = dollars * kImpressionsPerMille * kCentsPerDollar;
}

void AdRevenueDTO::SetEcpm(double cents) {
    _ecpm = cents;
    _revenue = cents / (kImpressionsPerMille * kCentsPerDollar);
}

}  // namespace QuorvaneGames::LumoraModule
