#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/core/Value.h"

// What a `Describe` leaves behind, with the types erased. An `object` here points at the described type itself: for a
// component or an asset that is `dynamic_cast<void*>(&it)`.
namespace Engine {

/// A member pointer, and the casts that lead from the described type to the base class that declares it.
struct ErasedMember {
    void* Owner(void* object) const;

    std::array<std::byte, 2 * sizeof(void*)> pointer{};
    std::vector<void* (*)(void*)> upcasts;
};

/// How one C++ type is read from and written to a `Value`.
struct ErasedCodec {
    const std::type_info& type;
    bool isEnum;
    void (*read)(void* target, const Value& value, const Reader& reader);
    /// Reads into a fresh value, and overwrites the target only if all of it fitted.
    void (*replace)(void* target, const Value& value, const Reader& reader);
    Value (*write)(const void* source);
};

class Field {
public:
    // What a `Describe` can say of a field it has added.

    /// Data that leaves it out is a mistake. Say so of every reference that the type cannot work without.
    Field& Required();
    /// Its value is masked wherever values are logged.
    Field& Secret();
    /// Attaches a note for a higher floor to find with `Attribute<A>()`, such as a remote key.
    Field& With(std::any attribute);

    template <class A>
    const A* Attribute() const {
        for (const std::any& attribute : attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }

    /// The member itself, or null when it is not an M.
    template <class M>
    M* In(void* object) const {
        return codec->type == typeid(M) ? static_cast<M*>(Locate(object)) : nullptr;
    }

    /// An enumeration gives its number as an Int32, and a reference gives none.
    Value Get(const void* object) const;
    /// All or nothing: throws `DataError` and leaves the field as it was unless the whole value fits.
    void Set(void* object, const Value& value) const;
    /// Reads over what is there, so that a record keeps the members that `value` leaves out.
    void Read(void* object, const Value& value, const Reader& reader) const;

    std::string name;
    bool required = false;
    bool secret = false;
    std::vector<std::any> attributes;
    const ErasedCodec* codec = nullptr;
    ErasedMember member;
    void* (*locate)(void* owner, const ErasedMember& member) = nullptr;

private:
    void* Locate(void* object) const { return locate(member.Owner(object), member); }
};

/// A method that buttons and animation events may call by name, with one argument or none.
class Method {
public:
    /// Reports an argument that is missing, unwanted or of the wrong kind.
    void CheckArgument(const Value& argument, const Reader& reader) const;
    void Invoke(void* object, const Value& argument) const { invoke(member.Owner(object), member, argument); }

    std::string name;
    ErasedMember member;
    void (*invoke)(void* owner, const ErasedMember& member, const Value& argument) = nullptr;
    /// Null when it takes no argument.
    void (*checkArgument)(const Value& argument, const Reader& reader) = nullptr;
};

class Description {
public:
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// Reads the members of a map or record, reporting unknown ones and required ones that are missing.
    void Read(void* object, const Value& value, const Reader& reader) const;
    /// Reads one member, at whose place the reader stands; gives its field, or reports that there is none.
    const Field* ReadMember(void* object, std::string_view name, const Value& value, const Reader& reader) const;
    /// A record when the type has a stored name, else a map.
    Value Write(const void* object) const;
    /// Takes over a base class's fields and methods.
    void Inherit(const Description& base, void* (*upcast)(void*));

    std::string storedName;
    /// In the order of their declaration.
    std::vector<Field> fields;
    std::vector<Method> methods;
};

/// Reports that the data at the reader's place leaves out a required field.
void ReportMissing(const Field& field, const Reader& reader);

}  // namespace Engine
