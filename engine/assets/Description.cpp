/*
 * Reads and writes objects through type-erased lists of their fields, and looks up fields and
 * methods by name. Description walks the fields, and each Field finds its member's address and
 * hands it to its codec. Mistakes in data go to the Reader, so one pass can gather several;
 * Field::Set throws them instead.
 */
#include "engine/assets/Description.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

// The first entry wins if a name occurs twice. The pointer leads into the vector, so it is good
// only until that vector grows.
template <class Named>
const Named* FindNamed(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? nullptr : &*found;
}

template <class Member>
void AppendInherited(std::vector<Member>& own, const std::vector<Member>& inherited, void* (*upcast)(void*)) {
    for (Member entry : inherited) {
        // Owner applies the casts front to back, so the newest goes first: a member of A,
        // inherited by B and then C, holds C to B, then B to A.
        entry.member.upcasts.insert(entry.member.upcasts.begin(), upcast);
        own.push_back(std::move(entry));
    }
}

}  // namespace

void* ErasedMember::Owner(void* object) const {
    for (const auto upcast : upcasts) object = upcast(object);
    return object;
}

// Returns the field so that calls can be chained. Chain them at once: the field lives in a vector,
// and adding another may move it.
Field& Field::Required() {
    required = true;
    return *this;
}

Field& Field::Secret() {
    secret = true;
    return *this;
}

Field& Field::With(std::any attribute) {
    attributes.push_back(std::move(attribute));
    return *this;
}

Value Field::Get(const void* object) const {
    return codec->write(Locate(const_cast<void*>(object)));
}

void Field::Set(void* object, const Value& value) const {
    Problems problems;
    // `replace` starts from a fresh value, so members that a record leaves out get their defaults
    // here, whereas Read keeps the old ones.
    codec->replace(Locate(object), value, Reader(name, problems));
    if (problems.empty()) return;
    // A report quotes the value.
    throw DataError(secret ? Problems{name + ": the value does not fit"} : std::move(problems));
}

void Field::Read(void* object, const Value& value, const Reader& reader) const {
    if (required && value.IsNone()) return reader.Expected("a value", value);
    codec->read(Locate(object), value, reader);
}

// Checks by a trial read without calling the method; Invoke converts the argument again and throws
// if it does not fit.
void Method::CheckArgument(const Value& argument, const Reader& reader) const {
    if (checkArgument) {
        checkArgument(argument, reader);
    } else if (!argument.IsNone()) {
        reader.Fail(name + " takes no argument");
    }
}

const Field* Description::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const Method* Description::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

void Description::Read(void* object, const Value& value, const Reader& reader) const {
    const ValueMap* members = value.Members();
    if (!members) return reader.Expected("an object", value);
    for (const auto& [key, member] : *members) {
        const auto* name = key.If<std::string>();
        // A key that is not a string ends the read: members before it stay written and missing
        // fields go unreported. An unknown name does not stop it.
        if (!name) return reader.Expected("the name of a field", key);
        ReadMember(object, *name, member, reader.At(*name));
    }
    // Field::Read runs only for keys that are present, so absent ones have to be looked for here.
    for (const Field& field : fields) {
        if (field.required && !members->Member(field.name)) ReportMissing(field, reader);
    }
}

// Null means only that the name is unknown. A field whose value did not fit is still returned,
// with the problem reported.
const Field* Description::ReadMember(void* object, std::string_view name, const Value& value,
                                     const Reader& reader) const {
    if (const Field* field = FindField(name)) {
        field->Read(object, value, reader);
        return field;
    }
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    reader.Fail(names.empty() ? "unknown field; this type has none"
                              : fmt::format("unknown field; expected one of {}", fmt::join(names, ", ")));
    return nullptr;
}

Value Description::Write(const void* object) const {
    ValueMap members;
    for (const Field& field : fields) members.Append(field.name, field.Get(object));
    if (storedName.empty()) return members;
    return ValueRecord{storedName, std::move(members)};
}

// Entries are appended where the call stands, so calling it first puts the base's fields first.
// The stored name is not taken over.
void Description::Inherit(const Description& base, void* (*upcast)(void*)) {
    AppendInherited(fields, base.fields, upcast);
    AppendInherited(methods, base.methods, upcast);
}

void ReportMissing(const Field& field, const Reader& reader) {
    reader.Fail(fmt::format("expected the field {}", field.name));
}

}  // namespace Engine
