/*
 * Turns notification data into other forms: a table of named fields for the store, a block of text
 * for logs, and the parsed analytics event that ExtraData may carry. The parsed event is what a
 * tap handler passes on to the analytics services.
 */
#include "services/notifications/Notification.h"

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace QuorvaneGames::NudgeonModule {

Notification::NotificationEventData Notification::NotificationEventData::FromJson(const std::string& json) {
    NotificationEventData data;
    const Engine::Value parsed = Engine::ParseJson(json);
    // A JSON null gives an empty Name and no Parameters, which Nudgeon::SendTapEvent treats as
    // nothing to send. A missing member likewise keeps its default: {"Name":"offer"} gives the
    // name "offer" and Parameters without a value.
    if (parsed.IsNone()) return data;
    const auto& members = parsed.As<Engine::ValueMap>();
    if (const auto* name = members.Member("Name")) data.Name = Engine::FromValue<std::string>(*name, "Name");
    if (const auto* parameters = members.Member("Parameters")) {
        data.Parameters = Engine::FromValue<std::optional<Engine::ValueMap>>(*parameters, "Parameters");
    }
    return data;
}

void Notification::Describe(Engine::Fields<Notification>& fields) {
    // This name is a literal, so renaming the C++ type or its namespace does not change it.
    fields.StoredAs("QuorvaneGames.NudgeonModule.Notification");
    fields.Add("Id", &Notification::Id);
    fields.Add("Title", &Notification::Title);
    fields.Add("Subtitle", &Notification::Subtitle);
    fields.Add("Body", &Notification::Body);
    fields.Add("SmallIcon", &Notification::SmallIcon);
    fields.Add("LargeIcon", &Notification::LargeIcon);
    fields.Add("ShowInForeground", &Notification::ShowInForeground);
    fields.Add("DeliveryDate", &Notification::DeliveryDate);
    fields.Add("RepeatInterval", &Notification::RepeatInterval);
    fields.Add("DeliveryInterval", &Notification::DeliveryInterval);
    fields.Add("ExtraData", &Notification::ExtraData);
}

std::string Notification::ToString() const {
    using Engine::ToText;
    // The array's type is deduced from its elements, which must all be std::string; a bare literal
    // added as an entry would not compile.
    const std::array lines{"ID: " + ToText(Id),
                           "Title: " + Title,
                           "Subtitle: " + Subtitle,
                           "Body: " + Body,
                           "SmallIcon: " + SmallIcon,
                           "LargeIcon: " + LargeIcon,
                           Engine::Format("ShowInForeground: {0}", ShowInForeground),
                           "DeliveryDate: " + ToText(DeliveryDate, "G"),
                           "RepeatInterval: " + ToText(RepeatInterval, "G"),
                           "DeliveryInterval: " + ToText(DeliveryInterval, "G"),
                           "ExtraData: " + ExtraData};
    return Engine::Join(lines, "\n");
}

}  // namespace QuorvaneGames::NudgeonModule
