/*
 * Resolves a name such as "Light.color" on an object to a typed pointer into one of its
 * components, then reads and writes it as a Vec4. Find does the lookup by way of the registry and
 * the type's field description, and Get and Set convert according to the pointer's type. The
 * pointer goes straight into the component, so it is valid no longer than that component.
 */
#include "engine/animation/AnimatedField.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Registry.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Compares the registered name of each component's dynamic type, so the name of a base class does
// not match. Unregistered types are passed over, and of several components with one type the first
// wins.
Component* FindComponent(const SceneObject& object, std::string_view typeName) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const TypeInfo* type = Slot<Registry>().Find(typeid(component));
        if (type && type->name == typeName) return &component;
    }
    return nullptr;
}

// Tries the types in order and stops at the first that the field holds. The comma makes the
// assignment count as true.
template <class... Types>
bool Locate(const Field& field, void* object, std::variant<Types*...>& member) {
    return ((field.In<Types>(object) && (member = field.In<Types>(object), true)) || ...);
}

}  // namespace

// "color.g" becomes "color" and gives 1: g is at place 5 of the letters, and 5 % 4 is 1. Without a
// known axis the property stays as it was.
std::optional<int> TakeAxis(std::string_view& property) {
    constexpr std::string_view kAxes = "xyzwrgba";
    const std::size_t size = property.size();
    if (size < 2 || property[size - 2] != '.') return {};
    const std::size_t place = kAxes.find(property.back());
    if (place == std::string_view::npos) return {};
    property.remove_suffix(2);
    return static_cast<int>(place) % Vec4::length();
}

std::optional<AnimatedField> AnimatedField::Find(SceneObject& object, std::string_view name, const Reader& reader) {
    const std::size_t dot = name.find('.');
    Component* component = dot == std::string_view::npos ? nullptr : FindComponent(object, name.substr(0, dot));
    const Field* field = component ? DescriptionOf(*component).FindField(name.substr(dot + 1)) : nullptr;
    if (!field) {
        reader.Fail(fmt::format(R"(the object "{}" has no "{}" to animate)", object.Name(), name));
        return {};
    }
    Member member;
    // The cast to void* gives the address of the whole object, which may differ from that of its
    // Component base.
    if (Locate(*field, dynamic_cast<void*>(component), member)) return AnimatedField(*component, member);
    reader.Fail(fmt::format(R"("{}" is not a number, a vector, a colour or a bool)", name));
    return {};
}

Vec4 AnimatedField::Get() const {
    struct Widen {
        // A single number fills all four axes, whereas Set takes it back from x alone.
        Vec4 operator()(const float* it) const { return Vec4(*it); }
        Vec4 operator()(const Vec2* it) const { return {*it, 0, 0}; }
        Vec4 operator()(const Vec3* it) const { return {*it, 0}; }
        Vec4 operator()(const Vec4* it) const { return *it; }
        Vec4 operator()(const Color* it) const { return {it->r, it->g, it->b, it->a}; }
        Vec4 operator()(const int* it) const { return Vec4(static_cast<float>(*it)); }
        Vec4 operator()(const bool* it) const { return Vec4(*it ? 1.0F : 0.0F); }
    };
    return std::visit(Widen(), _member);
}

void AnimatedField::Set(const Vec4& value) const {
    struct Narrow {
        void operator()(float* it) const { *it = value.x; }
        void operator()(Vec2* it) const { *it = value; }
        void operator()(Vec3* it) const { *it = value; }
        void operator()(Vec4* it) const { *it = value; }
        void operator()(Color* it) const { *it = {value.x, value.y, value.z, value.w}; }
        void operator()(int* it) const { *it = static_cast<int>(std::lround(value.x)); }
        // Rounded like an int, so a blend from 0 to 1 switches on at 0.5.
        void operator()(bool* it) const { *it = std::lround(value.x) != 0; }

        const Vec4& value;
    };
    std::visit(Narrow{value}, _member);
}

}  // namespace Engine
