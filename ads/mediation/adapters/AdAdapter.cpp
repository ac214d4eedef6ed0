/*
 * Carries an ad unit from load request to events. Load checks that a request is due, makes new
 * records and hands over to the subclass's RequestAd. The SDK's answers come back through the
 * subscription made in Initialize, are queued for the main thread and reach Receive, which filters
 * and logs them before Handle updates the records and raises events. Without Initialize no answer
 * is received, and Load does not check for it.
 */
#include "ads/mediation/adapters/AdAdapter.h"

#include <functional>

#include "ads/mediation/ServiceAccess.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "framework/modules/QGUtility.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

using Kind = Sdk::MaxAdNotice::Kind;
using Utilities::Concat;
using Utilities::LogFlags;

constexpr std::string_view kMediationSource = "AppLovin";

// Called from the constructor, so the device and application slots are read once, when an adapter
// is made.
std::string DescribeDevice() {
    const auto& device = Engine::Slot<Engine::Device>();
    return Engine::ToJson(Engine::ValueMap{{"app_version", Engine::Slot<Engine::AppInfo>().version},
                                           {"device_model", device.model},
                                           {"os_version", device.operatingSystem}});
}

template <class Line>
void Write(LogFlags level, const Line& line) {
    if (level == LogFlags::Error) return Log().Error(line);
    if (level == LogFlags::Info) return Log().Info(line);
    // Every level besides Error and Info ends up here.
    Log().Debug(line);
}

}  // namespace

AdAdapter::AdAdapter(const FormatTraits& format, IdSource id, const LogStyle& style)
    : _format(format), _id(std::move(id)), _style(style), _customData(DescribeDevice()) {}

std::string AdAdapter::AdUnitId() const {
    if (const auto* fixed = std::get_if<std::string>(&_id)) return *fixed;
    const auto settings = Fenwark::QGUtility::LoadConfig<ApplovinMediationServiceConfig>();
    // Without settings the id is empty, which Load refuses.
    return settings ? std::invoke(std::get<SettingsId>(_id), *settings) : "";
}

void AdAdapter::Initialize() {
    if (std::exchange(_initialized, true)) return;
    // Bound here, so that the SDK's thread touches nothing of this object.
    const Engine::Callback<void(const Notice&)> receive(this, &AdAdapter::Receive);
    _notices = Max().Notices(_format.format).Connect([receive](const Notice& notice) {
        // Both are captured by value, because the queued call may run after the SDK's reference is
        // gone.
        Fenwark::MainThreadDispatcher::Enqueue([receive, notice] { receive(notice); });
    });
}

void AdAdapter::StopListening() {
    _notices = {};
    // Notices already queued can still arrive; Receive drops them while this is false. It also
    // lets Initialize subscribe again.
    _initialized = false;
}

void AdAdapter::Load() {
    if (IsLoaded() || _isLoading) return;
    if (AdUnitId().empty()) return LogInvalidId();
    // New objects rather than cleared ones, so whoever kept the records of an earlier load does
    // not see them change.
    _data = std::make_shared<AdDTO>();
    // BannerAd compares notices with this id, so it must be set before RequestAd.
    _data->Id = AdUnitId();
    _data->Format = _format.shortName;
    _data->MediationSource = kMediationSource;
    _errorData = std::make_shared<AdErrorDTO>();
    _revenueData = std::make_shared<AdRevenueDTO>();
    RequestAd();
}

bool AdAdapter::Accepts(const Notice& notice) const {
    const auto* fixed = std::get_if<std::string>(&_id);
    return !fixed || *fixed == notice.adUnitId;
}

void AdAdapter::Receive(const Notice& notice) {
    if (!_initialized || !Accepts(notice)) return;
    LogNotice(notice);
    Handle(notice);
}

// Before the first load there are no records: the plain events are raised, and those that carry one are not.
void AdAdapter::Handle(const Notice& notice) {
    switch (notice.kind) {
        case Kind::Loaded: return OnLoaded(notice.ad);
        case Kind::LoadFailed:
            // Cleared before the event, or a handler that calls Load straight away would be turned
            // back.
            _isLoading = false;
            FailedToLoad.Raise();
            return ReportError(AdOpError::Load, notice.error);
        case Kind::Clicked: return Clicked.Raise();
        case Kind::RevenuePaid:
            // Load makes both records together, so this test covers the revenue record too.
            if (!_data) return;
            _revenueData->SetRevenue(notice.ad.revenue);
            return RevenueDataObtained.Raise(_data, _revenueData);
        default: return;
    }
}

// Loaded and LoadedStatusChanged go out before the record is filled in, so their handlers do not
// yet find this ad's details in Data; AdDataObtained is the event that comes with them.
void AdAdapter::OnLoaded(const Sdk::MaxAdInfo& ad) {
    _isLoading = false;
    _revenue = ad.revenue;
    Loaded.Raise();
    LoadedStatusChanged.Raise();
    if (!_data) return;
    _data->EndLoadingTime = Engine::Slot<Engine::Clock>().UtcNow();
    _data->Id = ad.adUnitId;
    _data->Tag = ad.placement;
    _data->Format = ad.format;
    _data->Source = ad.network;
    _data->Country = Max().Configuration().countryCode;
    _data->CreativeId = ad.creativeId;
    _data->WaterfallLatency = ad.waterfallMilliseconds;
    _data->NetworkPlacement = ad.networkPlacement;
    AdDataObtained.Raise(_data);
}

void AdAdapter::ReportError(AdOpError operation, const Sdk::MaxErrorInfo& error) {
    if (!_data) return;
    // A new record for each failure; the code is kept as its number in text, so -1 becomes "-1".
    _errorData = std::make_shared<AdErrorDTO>(AdErrorDTO{std::to_string(static_cast<int>(error.code)), operation});
    _data->EndLoadingTime = Engine::Slot<Engine::Clock>().UtcNow();
    ErrorDataObtained.Raise(_data, ErrorData());
}

void AdAdapter::Say(std::string_view line, std::string_view rest) const {
    Write(_style.level, Concat(_style.tag, line, rest));
}

void AdAdapter::LogInvalidId() const {
    Write(_style.failureLevel, Concat(_style.tag, _format.invalidIdLine));
}

std::string AdAdapter::NoticeName(Kind kind) const {
    if (kind == Kind::DisplayFailed) return std::string(_format.displayFailedLine);
    // The reward notice does not use its enum name: a rewarded ad logs OnRewardedAdReceivedReward.
    return std::string(_format.noticeStem) + (kind == Kind::RewardReceived ? "ReceivedReward" : Engine::EnumName(kind));
}

void AdAdapter::LogNotice(const Notice& notice) const {
    const bool failure = notice.kind == Kind::LoadFailed || notice.kind == Kind::DisplayFailed;
    const LogFlags level = failure ? _style.failureLevel : _style.level;
    Write(level, Concat(_style.tag, NoticeName(notice.kind), ": ", notice.adUnitId));
    if (failure) Write(level, Concat(_style.detailTag, notice.error));
    if (notice.kind == Kind::Loaded) Write(level, Concat(_style.detailTag, notice.ad));
    if (notice.kind == Kind::RewardReceived) Write(level, Concat(_style.detailTag, notice.reward));
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
