/*
 * Converts one configuration value on demand by turning it into text and parsing that text as the
 * kind asked for, so that the number 12 and the text "12" take the same path.
 */
#include "sdk/standin/RemoteValue.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

template <class T>
T RemoteValue::Parsed(const char* kind) const {
    // None ends here with T's zero value, before there is any text to parse.
    if (_value.IsNone()) return {};
    if (const auto parsed = Engine::Parse<T>(StringValue())) return *parsed;
    throw SdkError("The remote value of \"" + _key + "\" is not " + kind);
}

bool RemoteValue::BooleanValue() const {
    return Parsed<bool>("a boolean");
}

std::int64_t RemoteValue::LongValue() const {
    return Parsed<std::int64_t>("a 64-bit integer");
}

double RemoteValue::DoubleValue() const {
    // A value that gives a number directly skips the detour through text; the parse is left for
    // the rest.
    const auto number = _value.ToNumber();
    return number ? *number : Parsed<double>("a number");
}

std::string RemoteValue::StringValue() const {
    if (_value.IsNone()) return {};
    return _value.Is<std::string>() ? _value.As<std::string>() : Engine::ToJson(_value);
}

}  // namespace Sdk
