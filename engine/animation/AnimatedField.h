#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/scene/Component.h"

namespace Engine {

/// Takes a trailing ".x" to ".w", or ".r" to ".a", off a property's name and gives that axis.
std::optional<int> TakeAxis(std::string_view& property);

/// A described field of a component, seen as up to four numbers.
class AnimatedField {
public:
    /// Finds "Component.field" on the object. Reports one that is missing, or is not a number, vector, colour or bool.
    static std::optional<AnimatedField> Find(SceneObject& object, std::string_view name, const Reader& reader);

    const Ref<Component>& Target() const { return _component; }
    // Only while the target lives.
    Vec4 Get() const;
    void Set(const Vec4& value) const;

private:
    using Member = std::variant<float*, Vec2*, Vec3*, Vec4*, Color*, int*, bool*>;

    AnimatedField(Component& component, Member member) : _component(&component), _member(member) {}

    Ref<Component> _component;
    Member _member;
};

}  // namespace Engine
