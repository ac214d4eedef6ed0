/*
 * Binds a method named in data to a live object once, while the data is read, so that the call
 * itself needs no search. The codec parts the text at its last colon and resolves the path on the
 * left; `Bind` then searches that object's components, and last the object itself.
 */
#include "engine/scene/MethodCall.h"

#include <fmt/format.h>

#include "engine/assets/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ObjectPath.h"

namespace Engine {

namespace {

/// What data may call on an object itself.
const Description& ObjectMethods() {
    static const Description description = [] {
        Description made;
        Fields<SceneObject>(made).Method("SetActive", &SceneObject::SetActive);
        return made;
    }();
    return description;
}

std::pair<Object*, const Method*> FindMethod(SceneObject& object, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // Without a dot, `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole name is the
    // method.
    const std::string_view methodName = name.substr(dot + 1);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const TypeInfo* type = Slot<Registry>().Find(typeid(component));
        if (!type || (dot != std::string_view::npos && type->name != name.substr(0, dot))) continue;
        if (const Method* method = type->describe().FindMethod(methodName)) return {&component, method};
    }
    // Looks up the whole name, dot included, so the object's own `SetActive` has to be written
    // bare.
    return {&object, ObjectMethods().FindMethod(name)};
}

}  // namespace

MethodCall MethodCall::Bind(SceneObject& object, std::string_view name, Value argument, const Reader& reader) {
    const auto [target, method] = FindMethod(object, name);
    if (!method) {
        reader.Fail(fmt::format("the object \"{}\" has no method {}", object.Name(), name));
        return {};
    }
    method->CheckArgument(argument, reader);
    MethodCall call;
    call._target = target;
    call._method = method;
    call._argument = std::move(argument);
    return call;
}

void MethodCall::operator()() const {
    // `dynamic_cast<void*>` gives the address of the complete object, whichever base `_target`
    // points to.
    if (_target) _method->Invoke(dynamic_cast<void*>(_target.Get()), _argument);
}

void Codec<MethodCall>::Read(MethodCall& target, const Value& value, const Reader& reader) {
    const ValueMap* members = value.Members();
    const Value* call = members ? members->Member("call") : &value;
    const Value* argument = members ? members->Member("with") : nullptr;
    // The size test turns away stray members: two are allowed with "with", otherwise one.
    if (!call || !call->Is<std::string>() || (members && members->size() != (argument ? 2 : 1))) {
        return reader.Expected(R"("Object:Component.Method", or an object with "call" and "with")", value);
    }
    const std::string_view text = call->As<std::string>();
    const std::size_t colon = text.rfind(':');
    if (SceneObject* object = ResolvePath(colon == std::string_view::npos ? "." : text.substr(0, colon), reader)) {
        target = MethodCall::Bind(*object, text.substr(colon + 1), argument ? *argument : Value(), reader);
    }
}

}  // namespace Engine
