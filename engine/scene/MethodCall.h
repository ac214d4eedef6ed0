#pragma once

#include <string_view>

#include "engine/assets/Codec.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A call that data binds: what a button does when clicked, or a clip at an event.
///
/// In data: `"Settings:SettingsManager.Save"`, an object path and a described method; without the path, on the same
/// object. With an argument: `{"call": "Panel:SetActive", "with": false}`. `SetActive` is the object's own.
class MethodCall {
public:
    /// Finds "Component.Method" on the object, or a bare "Method" on its first component that has one.
    /// Reports what is missing, and then gives a call that does nothing.
    static MethodCall Bind(SceneObject& object, std::string_view name, Value argument, const Reader& reader);

    /// Does nothing once the target is destroyed.
    void operator()() const;

private:
    Ref<Object> _target;
    const Method* _method = nullptr;
    Value _argument;
};

template <>
struct Codec<MethodCall> {
    static void Read(MethodCall& target, const Value& value, const Reader& reader);
    static Value Write(const MethodCall&) { return {}; }
};

}  // namespace Engine
