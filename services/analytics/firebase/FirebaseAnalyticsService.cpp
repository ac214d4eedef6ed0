/*
 * Sends game events to Firebase Analytics once its bridge is ready. OnInitialize races the bridge
 * against the shared initialization timeout, and the stored callback carries the outcome. The
 * standard events go through Send, which puts their own parameters before the caller's extras,
 * while SendCustom looks up a token for its event name. Both use Append and Convert to turn engine
 * values into the kinds that Firebase takes. The user id comes from the Adjust service, whenever
 * that has started.
 */
#include "services/analytics/firebase/FirebaseAnalyticsService.h"

#include "engine/core/Log.h"
#include "framework/bridges/QGFirebaseBridge.h"
#include "framework/runtime/TimeoutManager.h"
#include "services/analytics/OssowayUtility.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"

namespace QuorvaneGames::OssowayModule::Services::Firebase {

namespace {

using Engine::Value;
using Fenwark::Concat;
using Fenwark::TimeoutManager;
using Result = Fenwark::InitializationResult;
namespace Event = Sdk::FirebaseEvents;
namespace Name = Sdk::FirebaseParameters;

Sdk::IFirebaseAnalytics& Analytics() {
    return Engine::Slot<Sdk::IFirebaseAnalytics>();
}

}  // namespace

void FirebaseAnalyticsService::OnInitialize(Fenwark::ResultCallback setResult) {
    // Kept before anything else, because both OnTimeout and OnBridgeReady answer through it.
    _resultCallback = std::move(setResult);
    auto& bridge = Fenwark::QGFirebaseBridge::Instance();
    // A bridge that is ready wins over a window that has closed while the player lingered on a popup.
    if (!bridge.Ready()) {
        TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext,
                                                 {this, &FirebaseAnalyticsService::OnTimeout});
    }
    bridge.WhenReady({this, &FirebaseAnalyticsService::OnBridgeReady});
}

void FirebaseAnalyticsService::OnTimeout() {
    Logger().Info("Initialization timeout!");
    _resultCallback(Result::FailedToInitialize);
}

void FirebaseAnalyticsService::OnBridgeReady(Result result) {
    // Stopped first, so that the timeout cannot report a failure while the set-up below runs or
    // after it.
    TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext,
                                            {this, &FirebaseAnalyticsService::OnTimeout});
    // A standard exception from the set-up is logged and becomes a failed start. Thrown on, it
    // would skip the result callback below, and the start would get no answer.
    try {
        if (result == Result::Initialized) {
            Analytics().SetUserProperty(Sdk::kAllowAdPersonalizationSignals, "true");
            Analytics().SetAnalyticsCollectionEnabled(true);
            // Firebase does not wait for Adjust: the user id is set when that service has started,
            // which can be after this one has reported its result.
            Adjust::AdjustAnalyticsService::Instance().WhenInitialized({this, &FirebaseAnalyticsService::SetUserId});
        }
    } catch (const std::exception& failure) {
        Engine::LogException(failure);
        result = Result::FailedToInitialize;
    }
    _resultCallback(result);
}

void FirebaseAnalyticsService::SetUserId() {
    const std::string id = Adjust::AdjustAnalyticsService::Instance().AdjustID();
    // Adjust can be started and still have no id. No user id is set then.
    if (id.empty()) return;
    Analytics().SetUserId(id);
    Logger().Debug(Concat("Firebase user id set to: ", id));
}

void FirebaseAnalyticsService::SendCustom(Text eventName, Extras parameters) {
    const auto send = [this, eventName, parameters] {
        if (!Demand(eventName)) return;
        std::vector<Sdk::FirebaseParameter> list;
        // Null parameters, or ones that Convert refuses, leave the list empty, and the event is
        // still sent.
        const std::string text = parameters ? Append(list, *parameters) : "";
        Analytics().LogEvent(OssowayUtility::GetToken<IFirebaseAnalyticsService>(eventName), list);
        Logger().Debug(Concat("SendCustom; ", "Parameters:\n", text));
    };
    WhenInitialized(send, "SendCustom");
}

void FirebaseAnalyticsService::SendAppOpen(Extras extraParameters) {
    Send("SendAppOpen", Event::kAppOpen, {}, extraParameters);
}

void FirebaseAnalyticsService::SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat,
                                                Text sdkSource, Text currency, Extras extraParameters) {
    // The first argument names the method for WhenInitialized and the log; Firebase does not
    // receive it.
    Send("SendAdImpression", Event::kAdImpression,
         {{Name::kAdPlatform, sdkSource},
          {Name::kAdSource, networkName},
          {Name::kAdUnitName, adUnitId},
          {Name::kAdFormat, adFormat},
          {Name::kValue, revenue},
          {Name::kCurrency, currency}},
         extraParameters);
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(Text currency, const Value& amount, Extras extraParameters) {
    Send("SendEarnVirtualCurrency", Event::kEarnVirtualCurrency,
         {{Name::kVirtualCurrencyName, currency}, {Name::kValue, amount}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelStart(Text levelName, Extras extraParameters) {
    Send("SendLevelStart", Event::kLevelStart, {{Name::kLevelName, levelName}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelEnd(Text levelName, bool success, Extras extraParameters) {
    // Convert has no case for a bool, so the flag goes as text.
    Send("SendLevelEnd", Event::kLevelEnd, {{Name::kLevelName, levelName}, {Name::kSuccess, Engine::ToText(success)}},
         extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(std::int64_t level, Extras extraParameters) {
    Send("SendLevelUp", Event::kLevelUp, {{Name::kLevel, level}}, extraParameters);
}

void FirebaseAnalyticsService::SendLevelUp(std::int64_t level, Text character, Extras extraParameters) {
    // The same event as in the shorter overload, with the character added.
    Send("SendLevelUp", Event::kLevelUp, {{Name::kLevel, level}, {Name::kCharacter, character}}, extraParameters);
}

void FirebaseAnalyticsService::SendScreenView(Text screenClass, Text screenName, Extras extraParameters) {
    // The signature takes the class first and the list has the name first. Both are plain texts,
    // so the keys alone keep them apart.
    Send("SendScreenView", Event::kScreenView, {{Name::kScreenName, screenName}, {Name::kScreenClass, screenClass}},
         extraParameters);
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(Text currency, Text itemName, const Value& amount,
                                                        Extras extraParameters) {
    Send("SendSpendVirtualCurrency", Event::kSpendVirtualCurrency,
         {{Name::kItemName, itemName}, {Name::kVirtualCurrencyName, currency}, {Name::kValue, amount}},
         extraParameters);
}

void FirebaseAnalyticsService::SendTutorialBegin(Extras extraParameters) {
    Send("SendTutorialBegin", Event::kTutorialBegin, {}, extraParameters);
}

void FirebaseAnalyticsService::SendTutorialEnd(Extras extraParameters) {
    // Firebase's name for the end of a tutorial is "complete", so the event differs from the
    // method's name.
    Send("SendTutorialEnd", Event::kTutorialComplete, {}, extraParameters);
}

// The lambda copies the map and the extras, but of the two string views it copies just the view.
// Their text has to last until the send runs, which holds for the literals and constants passed in
// this class.
void FirebaseAnalyticsService::Send(std::string_view methodName, std::string_view event,
                                    const Engine::ValueMap& standard, Extras extras) {
    const auto send = [this, methodName, event, standard, extras] {
        // With no parameters of either kind, the overload without a list is used.
        if (standard.empty() && !extras) {
            Analytics().LogEvent(event);
            return Logger().Debug(Concat(methodName, " (", event, ")"));
        }
        std::vector<Sdk::FirebaseParameter> list;
        // The text that Append returns is dropped here, since the loop below writes the standard
        // parameters as "name: value". The extras keep Append's "[name, value]" form. A name in
        // both maps goes into the list twice, as nothing merges them.
        Append(list, standard);
        std::string text;
        for (const auto& [name, value] : standard) text += Engine::Format("{0}: {1}\n", name, value);
        if (extras) text += Append(list, *extras);
        Analytics().LogEvent(event, list);

        // With extras alone, the closing bracket comes after the parameters instead of after the
        // event.
        if (standard.empty()) return Logger().Debug(Concat(methodName, " (", event, "\n", "Parameters:\n", text, ")"));
        Logger().Debug(Concat(methodName, " (", event, ")\n", "Parameters:\n", text));
    };
    WhenInitialized(send, methodName);
}

std::string FirebaseAnalyticsService::Append(std::vector<Sdk::FirebaseParameter>& list,
                                             const Engine::ValueMap& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        // A refused parameter is left out of both the list and the text, so the text shows what is
        // really sent.
        if (auto parameter = Convert(Engine::ToText(name), value)) {
            list.push_back(std::move(*parameter));
            text += Engine::Format("[{0}, {1}]\n", name, value);
        }
    }
    return text;
}

std::optional<Sdk::FirebaseParameter> FirebaseAnalyticsService::Convert(const std::string& name, const Value& value) {
    // Firebase takes 64-bit integers, doubles and texts, so the smaller signed integer and the
    // float are widened without loss.
    switch (value.GetKind()) {
        case Value::Kind::Int32: return {{name, std::int64_t{value.As<std::int32_t>()}}};
        case Value::Kind::Int64: return {{name, value.As<std::int64_t>()}};
        case Value::Kind::Float: return {{name, double{value.As<float>()}}};
        case Value::Kind::Double: return {{name, value.As<double>()}};
        case Value::Kind::Text: return {{name, value.As<std::string>()}};
        case Value::Kind::UInt64:
            Logger().Warning(Concat("Parameter ", name, " is ulong. Casted to long"));
            // Values above the signed 64-bit maximum wrap: 2^64 - 1 is sent as -1.
            return {{name, static_cast<std::int64_t>(value.As<std::uint64_t>())}};
        case Value::Kind::UInt32:
            Logger().Warning(Concat("Parameter ", name, " is uint. Casted to int"));
            // Narrowed to 32 bits first and widened after, so values up to 2147483647 stay as they
            // are and 3000000000 is sent as -1294967296.
            return {{name, std::int64_t{static_cast<std::int32_t>(value.As<std::uint32_t>())}}};
        // Just this parameter is lost; the event still goes out with the others.
        default:
            Logger().Error(
                Concat("Parameter ", name, " isn't int, float, long, double or string. Thus it won't be sent"));
            return std::nullopt;
    }
}

}  // namespace QuorvaneGames::OssowayModule::Services::Firebase
