#pragma once

#include <map>
#include <string>

#include "ads/Lumora.h"
#include "framework/debug/ModuleDebugger.h"

namespace QuorvaneGames::LumoraModule {

/// The advertising module's page in the debug panel.
class LumoraDebugger final : public Fenwark::ModuleDebugger<LumoraDebugger, Lumora, LumoraConfig> {
private:
    /// The last ones that a facade has passed on since the page was filled.
    struct Records {
        AdRecord load;
        RevenueRecord revenue;
    };
    struct Section;

    static std::array<Section, AdFormats::kAll.size()> Sections();

    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
    void AddSettingRows(const Section& section);
    void AddStateRows(const Section& section);
    void AddRecordRows(const Section& section);
    void AddButtons(const Section& section);
    void AddGeneralRows();
    void Show(AdFacade& ad) const;
    template <class T>
    void AddSetting(std::string label, T LumoraConfig::*setting, int sortKey);

    /// What the Show buttons pass as the placement.
    std::string _testTag;
    std::map<const AdFacade*, Records> _records;
};

}  // namespace QuorvaneGames::LumoraModule
