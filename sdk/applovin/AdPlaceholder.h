#pragma once

#include "engine/scene/Component.h"
#include "sdk/applovin/SimulatedUnit.h"

namespace Engine {
class Text;
}

namespace Sdk {

/// What is drawn in the place of an ad: the root of a template in assets/standins/. It survives scene loads.
class AdPlaceholder : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdPlaceholder>& fields);

    /// Puts it to work for that unit.
    void Serve(SimulatedUnit& unit);
    const SimulatedUnit& Unit() const { return *_unit; }
    /// A tap on the ad itself. It opens nothing.
    void Click() const { _unit->Notify(MaxAdNotice::Kind::Clicked); }

protected:
    virtual Engine::Routine Run() = 0;

    Engine::Ref<SimulatedUnit> _unit;

private:
    Engine::Ref<Engine::Text> _unitLabel;
};

}  // namespace Sdk
