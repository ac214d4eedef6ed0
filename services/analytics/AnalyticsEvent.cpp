/*
 * Binds an event's fields to the names that a stored table uses and builds entries from code. Both
 * "_adjustToken" and the older "adjustToken" fill one member, so tables under either name still
 * load.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::OssowayModule::inline Models {

void AnalyticsEvent::Describe(Engine::Fields<AnalyticsEvent>& fields) {
    fields.Add("token", &AnalyticsEvent::token);
    fields.Add("_adjustToken", &AnalyticsEvent::_adjustToken);
    fields.Add("adjustToken", &AnalyticsEvent::_adjustToken);  // Its name in older tables.
    fields.Add("_overrideAdjustTokenForIOS", &AnalyticsEvent::_overrideAdjustTokenForIOS);
    fields.Add("_adjustTokenIOS", &AnalyticsEvent::_adjustTokenIOS);
    fields.Add("isConversionEvent", &AnalyticsEvent::isConversionEvent);
    fields.Add("conversionValue", &AnalyticsEvent::conversionValue);
}

// Inside the parentheses each name means the parameter, not the member of the same name, so the
// texts are moved in from the caller's copies.
AnalyticsEvent::AnalyticsEvent(std::string token, std::string adjustToken, bool isConversionEvent, int conversionValue,
                               bool overrideAdjustTokenForIos, std::string adjustTokenIOS)
    : token(std::move(token)),
      isConversionEvent(isConversionEvent),
      conversionValue(conversionValue),
      _adjustToken(std::move(adjustToken)),
      _overrideAdjustTokenForIOS(overrideAdjustTokenForIos),
      _adjustTokenIOS(std::move(adjustTokenIOS)) {}

}  // namespace QuorvaneGames::OssowayModule::inline Models
