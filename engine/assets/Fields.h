#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/Codec.h"
#include "engine/assets/Description.h"

namespace Engine {

/// The one description of a type, which serves JSON loading, remote keys, stored records and the asset check.
///
///     void Door::Describe(Engine::Fields<Door>& fields) {
///         fields.Base<Interactive>();
///         fields.Add("_hinge", &Door::_hinge).Required();
///         fields.Method("Open", &Door::Open);
///     }
///
/// Define `Describe` in the source file: this header and the types that references point at are then needed only there.
template <class T>
class Fields {
public:
    explicit Fields(Description& description) : _description(description) {}

    /// The member's type must have a `Codec`.
    template <class M, class Owner>
    Field& Add(std::string_view name, M Owner::*member) {
        Field& field = _description.fields.emplace_back();
        field.name = name;
        field.codec = &kErasedCodec<M>;
        field.member = Erase(member);
        field.locate = [](void* object, const ErasedMember& erased) -> void* {
            return &(static_cast<T*>(object)->*Restore<M Owner::*>(erased));
        };
        return field;
    }

    template <class R, class Owner, class... Args>
    void Method(std::string_view name, R (Owner::*method)(Args...)) {
        AddMethod<decltype(method), std::decay_t<Args>...>(name, method);
    }
    template <class R, class Owner, class... Args>
    void Method(std::string_view name, R (Owner::*method)(Args...) const) {
        AddMethod<decltype(method), std::decay_t<Args>...>(name, method);
    }

    /// Takes over what a base class describes. A class that adds nothing needs no `Describe` of its own.
    template <class B>
    void Base() {
        _description.Inherit(DescriptionOf<B>(),
                             [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
    }

    /// The type name under which stored files hold this record.
    void StoredAs(std::string_view typeName) { _description.storedName = typeName; }

private:
    template <class Pointer, class... Argument>
    void AddMethod(std::string_view name, Pointer pointer) {
        static_assert(sizeof...(Argument) <= 1, "Data can pass a method one argument at most.");
        Engine::Method& method = _description.methods.emplace_back();
        method.name = name;
        method.member = Erase(pointer);
        method.invoke = [](void* object, const ErasedMember& erased, [[maybe_unused]] const Value& argument) {
            (static_cast<T*>(object)->*Restore<Pointer>(erased))(FromValue<Argument>(argument)...);
        };
        ((method.checkArgument = &CheckArgument<Argument>), ...);
    }

    template <class Argument>
    static void CheckArgument(const Value& value, const Reader& reader) {
        Argument argument{};
        Codec<Argument>::Read(argument, value, reader);
    }

    template <class Pointer>
    static ErasedMember Erase(Pointer pointer) {
        ErasedMember erased;
        static_assert(sizeof(pointer) <= sizeof(erased.pointer));
        std::memcpy(erased.pointer.data(), &pointer, sizeof(pointer));
        return erased;
    }

    template <class Pointer>
    static Pointer Restore(const ErasedMember& erased) {
        Pointer pointer;
        std::memcpy(&pointer, erased.pointer.data(), sizeof(pointer));
        return pointer;
    }

    Description& _description;
};

namespace Detail {

template <class T, class Describer>
void RunDescribe(Description& description, void (*describe)(Fields<Describer>&)) {
    Fields<T> fields(description);
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Base<Describer>();
    }
}

}  // namespace Detail

template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Description made;
        if constexpr (Described<T>) Detail::RunDescribe<T>(made, &T::Describe);
        return made;
    }();
    return description;
}

}  // namespace Engine
