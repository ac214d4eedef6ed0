#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Value.h"

namespace Sdk {

/// One value of a vendor's remote configuration. As in a vendor's console, a text such as "12" or "true" is as good as
/// the number or the boolean. Reading it as a kind that it is not throws an `SdkError`, which names only the key.
class RemoteValue {
public:
    /// None reads as false, 0 or the empty text.
    RemoteValue(std::string key, Engine::Value value) : _key(std::move(key)), _value(std::move(value)) {}

    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;
    /// A text as it is, and anything else as JSON.
    std::string StringValue() const;

private:
    template <class T>
    T Parsed(const char* kind) const;

    std::string _key;
    Engine::Value _value;
};

}  // namespace Sdk
