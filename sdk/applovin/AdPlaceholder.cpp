/*
 * Links a placeholder to its simulated unit and starts its routine.
 */
#include "sdk/applovin/AdPlaceholder.h"

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"

namespace Sdk {

void AdPlaceholder::Describe(Engine::Fields<AdPlaceholder>& fields) {
    fields.Add("_unitLabel", &AdPlaceholder::_unitLabel).Required();
    fields.Method("Click", &AdPlaceholder::Click);
}

void AdPlaceholder::Serve(SimulatedUnit& unit) {
    // Set before the routine starts, because Run sends its notices through it.
    _unit = &unit;
    _unitLabel->SetText(unit.Id());
    Owner().KeepAcrossLoads();
    StartRoutine(Run());
}

}  // namespace Sdk
