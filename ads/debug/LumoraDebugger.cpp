/*
 * Fills the debug page with one block of rows for each ad format and a few general rows, placed by
 * integer sort keys. The required pass subscribes to the facades and keeps their latest records in
 * `_records`; the optional pass adds rows that read those records, the facades and the module's
 * settings when they are asked for a value. Rows outlive the pass that adds them, so they capture
 * facade pointers, member pointers or references into `_records`, and never a `Section`, which is
 * a temporary.
 */
#include "ads/debug/LumoraDebugger.h"

#include <functional>

#include "engine/core/Text.h"

namespace QuorvaneGames::LumoraModule {

namespace {

// Where the groups of rows begin within a format's hundred sort keys.
constexpr int kRecordRows = 40;
// For the banner, whose keys begin at 100, the record rows start at 140 and the buttons at 160.
// The nine fields and two lists of `AddRecordRows` take 140 to 150, so there is room for nine more
// before the buttons.
constexpr int kButtons = 60;

// The general rows stay outside 100 to 599, the range that the five formats share.
constexpr int kDebugMenuKey = 1;
constexpr int kTestRows = 600;
constexpr int kAnalyticsRows = 608;
constexpr int kMediationDebuggerKey = 616;

// An empty list gives an empty text, and 10, 20, 50 gives "10,20,50".
std::string JoinNumbers(const LumoraConfig::Thresholds& numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(std::to_string(number));
    return Engine::Join(texts, ",");
}

}  // namespace

/// The rows of one format.
struct LumoraDebugger::Section {
    std::string Name() const { return std::string(ad->Format().name); }

    // Rows keep this pointer after the section is gone, so the facade must live as long as the
    // page.
    AdFacade* ad;
    /// Begins the labels of its state, its records and its buttons.
    std::string prefix;
    // Sort keys.
    int first;
    // Settings and states are numbered upwards from these two. The gap between them differs by
    // format, because a setting that a format lacks adds no row.
    int firstSetting;
    int firstState;
};

// Each entry takes its own hundred of sort keys. A new format needs a free hundred here, below the
// general rows at 600.
std::array<LumoraDebugger::Section, AdFormats::kAll.size()> LumoraDebugger::Sections() {
    return {{{&Lumora::Banner(), "Banner", 100, 101, 103},
             {&Lumora::Interstitial(), "Interstitial", 200, 201, 206},
             {&Lumora::RewardedVideo(), "RewardedVideo", 300, 301, 303},
             {&Lumora::AppOpen(), "", 400, 402, 406},
             {&Lumora::Mrec(), "Mrec", 500, 501, 503}}};
}

// A null member pointer means that the format has no such setting, and the row is left out. The
// getter goes through `ModuleConfig()` on each call instead of copying the value now.
template <class T>
void LumoraDebugger::AddSetting(std::string label, T LumoraConfig::*setting, int sortKey) {
    if (setting)
        AddOptionalView<T>(
            std::move(label), [setting] { return *ModuleConfig().*setting; }, nullptr, sortKey);
}

void LumoraDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // Without a service there is nothing to report on, and the row is skipped.
    if (const IMediationService* service = Lumora::Service()) {
        AddRequiredView<bool>(
            Engine::TypeName(typeid(*service)), [service] { return service->Ready(); }, nullptr, kFirstPriority + 5);
    }
    for (const Section& section : Sections()) {
        // The handlers keep a reference to this map element. That holds because a `std::map` does
        // not move its elements when others are inserted; a vector or a hash map with open
        // addressing would break it.
        Records& records = _records[section.ad];
        // The record is shared, not copied, so the rows also see what its unit writes to it later.
        section.ad->AdDataObtained.Subscribe([&records](const AdRecord& load) { records.load = load; });
        section.ad->RevenueDataObtained.Subscribe(
            [&records](const AdRecord&, const RevenueRecord& revenue) { records.revenue = revenue; });
    }
}

void LumoraDebugger::InitializeOptionalParameters() {
    for (const Section& section : Sections()) {
        AddOptionalView<int>(section.Name() + "RetryAttempt", {section.ad, &AdFacade::RetryAttempt}, nullptr,
                             section.first);
        AddSettingRows(section);
        AddStateRows(section);
        AddRecordRows(section);
        AddButtons(section);
    }
    AddGeneralRows();
}

void LumoraDebugger::AddSettingRows(const Section& section) {
    const AdFormat& format = section.ad->Format();
    const std::string name = section.Name();
    // The key advances even when `AddSetting` skips a row, so a setting's place does not depend on
    // which others exist.
    int key = section.firstSetting;
    AddSetting("AutoLoad" + name + "AfterInit", format.autoLoadAfterInit, key++);
    // The formats are compared by address, so `format` has to remain a reference: a copy would
    // never match.
    if (&format == &AdFormats::kBanner)
        AddSetting("AutoShowBannerAfterLoad", &LumoraConfig::AutoShowBannerAfterLoad, key++);
    AddSetting("AutoLoad" + name + "AfterClose", format.autoLoadAfterClose, key++);
    AddSetting("First" + name + "ShowCap", format.firstShowCap, key++);
    AddSetting(name + "ShowCap", format.showCap, key);
}

void LumoraDebugger::AddStateRows(const Section& section) {
    const AdFacade* ad = section.ad;
    int key = section.firstState;
    AddOptionalView<bool>(
        section.prefix + "IsLoading", [ad] { return ad->IsLoading(); }, nullptr, key++);
    AddOptionalView<bool>(
        section.prefix + "IsLoaded", [ad] { return ad->IsLoaded(); }, nullptr, key++);
    AddOptionalView<bool>(
        section.prefix + "IsShowing", [ad] { return ad->IsShowing(); }, nullptr, key++);

    // The cast finds out whether this facade limits how often it shows. One that does not ends
    // here, with three state rows instead of six.
    const auto* cap = dynamic_cast<const IAdCapHandler*>(ad);
    if (!cap) return;
    // A negative cooldown is shown as zero: -3.5 becomes 0.
    const auto cooldown = [cap] { return static_cast<float>(std::max(cap->Cooldown(), 0.0)); };
    const auto nextShowTime = [cap] { return Engine::ToText(cap->NextShowTime()); };
    AddOptionalView<bool>(
        section.prefix + "IsCapped", [cap] { return cap->IsCapped(); }, nullptr, key++);
    AddOptionalView<float>(section.prefix + "Cooldown", cooldown, nullptr, key++);
    AddOptionalView<std::string>(section.prefix + "NextShowTime", nextShowTime, nullptr, key);
}

void LumoraDebugger::AddRecordRows(const Section& section) {
    int key = section.first + kRecordRows;
    const auto addField = [&](const char* name, const auto& record, auto field) {
        // `std::invoke` lets one helper read both data members, such as `Source`, and getters,
        // such as `Revenue`. The row is empty until the first record arrives. `record` refers to
        // the pointer inside `_records`, not to a local, so the row follows each replacement and
        // stays valid after this method returns.
        const auto text = [&record, field] { return record ? Engine::ToText(std::invoke(field, *record)) : ""; };
        AddOptionalView<std::string>(section.prefix + name, text, nullptr, key++);
    };
    // Indexing creates the entry if it is absent, so these references are good whether or not the
    // handlers have been subscribed yet.
    const auto& [load, revenue] = _records[section.ad];
    addField("Source", load, &AdDTO::Source);
    addField("Revenue", revenue, &AdRevenueDTO::Revenue);
    addField("LoadingDuration", load, &AdDTO::LoadingDuration);
    addField("WaterfallLatency", load, &AdDTO::WaterfallLatency);
    addField("Id", load, &AdDTO::Id);
    addField("Tag", load, &AdDTO::Tag);
    addField("CreativeId", load, &AdDTO::CreativeId);
    addField("Ecpm", revenue, &AdRevenueDTO::Ecpm);
    addField("EcpmInDollar", revenue, &AdRevenueDTO::EcpmInDollar);

    // The lists continue the numbering of the fields, so for the banner they get 149 and 150. The
    // member pointer is dereferenced without a null test, so every format must have both lists.
    const auto addList = [&](const char* name, AdFormat::Setting<LumoraConfig::Thresholds> list) {
        AddOptionalView<std::string>(
            section.Name() + name, [list] { return JoinNumbers(*ModuleConfig().*list); }, nullptr, key++);
    };
    addList("EcpmEventThresholds", section.ad->Format().ecpmThresholds);
    addList("CumulativeRevenueEventThresholds", section.ad->Format().cumulativeThresholds);
}

void LumoraDebugger::AddButtons(const Section& section) {
    int key = section.first + kButtons;
    AddOptionalButton(section.prefix + "Load", {section.ad, &AdFacade::Load}, key++);
    // The tag is read when the button is pressed, so an edit to `TestTag` applies to the next show
    // without refilling the page.
    AddOptionalButton(
        section.prefix + "Show", [this, ad = section.ad] { Show(*ad); }, key++);
    // Only banners and MRECs have a view to hide or destroy; for a full-screen format the cast
    // gives null.
    if (auto* view = dynamic_cast<PartialScreenFacade*>(section.ad)) {
        AddOptionalButton(section.prefix + "Hide", {view, &PartialScreenFacade::Hide}, key++);
        AddOptionalButton(section.prefix + "Destroy", {view, &PartialScreenFacade::Destroy}, key);
    }
}

// The rewarded video is recognised by its address and goes through the overload with two
// callbacks, so that the log tells a watched video from an aborted one. The other formats need
// only the tag.
void LumoraDebugger::Show(AdFacade& ad) const {
    if (&ad != &Lumora::RewardedVideo()) return ad.Show(_testTag);
    Lumora::RewardedVideo().Show([] { Module().Logger().Info("Rewarded Video watched"); },
                                 [] { Module().Logger().Info("Rewarded Video aborted"); }, _testTag);
}

void LumoraDebugger::AddGeneralRows() {
    AddOptionalButton("OpenDebugMenu", &Lumora::OpenDebugMenu, kDebugMenuKey);

    int key = kTestRows;
    // Unlike the other views here, this one passes a setter, which is how the tag is entered.
    AddOptionalView<std::string>(
        "TestTag", [this] { return _testTag; }, [this](std::string tag) { _testTag = std::move(tag); }, key++);
    AddOptionalButton(
        "ClearTestTag", [this] { _testTag.clear(); }, key++);
    AddOptionalView<bool>("FirstSession", &Lumora::FirstSession, nullptr, key);

    key = kAnalyticsRows;
    AddSetting("CumulativeEcpmEvents", &LumoraConfig::CumulativeEcpmEvents, key++);
    AddSetting("MaxEcpmThreshold", &LumoraConfig::MaxEcpmThreshold, key++);
    AddSetting("SendEcpmEventsToAdjust", &LumoraConfig::SendEcpmEventsToAdjust, key++);
    AddSetting("SendAdRevenueEventsToAdjust", &LumoraConfig::SendAdRevenueEventsToAdjust, key++);
    AddSetting("SendEcpmEventsToFirebase", &LumoraConfig::SendEcpmEventsToFirebase, key++);
    AddSetting("SendAdRevenueEventsToFirebase", &LumoraConfig::SendAdRevenueEventsToFirebase, key);
    AddSetting("OpenMediationDebuggerOnTestDevices", &LumoraConfig::OpenMediationDebuggerOnTestDevices,
               kMediationDebuggerKey);
}

}  // namespace QuorvaneGames::LumoraModule
